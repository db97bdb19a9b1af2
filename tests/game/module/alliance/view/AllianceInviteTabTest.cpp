// The invitations tab of a player without an alliance: the invitations sub
// tab first, each change of sub tab emptying the player's side of the store
// and asking again, the rows' buttons by request type and sent only under
// their sub tab, and the badge of invitations received.

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "AllianceFoundFixture.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/JTextField.h"
#include "engine/manager/PanelManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/hint/EmptyListText.h"
#include "game/customUI/others/JTips.h"
#include "game/data/type/GameTipsType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/interfaces/IAllianceApply.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceInviteListItem.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceInviteTabPage.h"

namespace alliancepanel {
namespace {

using game::AllianceInviteListItem;
using game::AllianceInviteTabPage;
using game::AllianceRequestListData;

constexpr uint32_t REQUEST_LIST = 5111, MEMBER = 5101;

class AllianceInviteTabTest : public AllianceFoundFixture {
protected:
    std::shared_ptr<AllianceInviteTabPage> openInviteTab() {
        member(0);
        if (!openAlliance()) return nullptr;
        sent(1);
        skin()->tabPage()->setSelectedIndex(game::AllianceSkin::APPLY_TAB);
        return skin()->invitePage();
    }
    // The Ravens applied to, the Wolves invited, as the user-side reply files them.
    static void fill() {
        auto& store = AllianceRequestListData::getInstance();
        for (uint32_t type : {1u, 2u}) {
            auto vo = std::make_shared<game::AllianceRequestListVo>();
            vo->idUser = type == 1 ? 42 : 41;
            vo->sLookFace = type == 1 ? 2 : 3;
            vo->sRequestType = type;
            vo->nMemberCount = 5;
            vo->i64FightingCapacity = game::UInt64::fromValue(52000);
            vo->i64KillNumbers = game::UInt64::fromValue(310);
            vo->szName = "Aldric";
            vo->szAllianceName = type == 1 ? "Ravens" : "Wolves";
            store.updateUser(vo);
        }
        game::InterFaceManager::getInstance().update(&game::IAllianceApply::update);
    }
    static std::vector<std::shared_ptr<AllianceInviteListItem>> rows(const engine::JOpenList& list) {
        std::vector<std::shared_ptr<AllianceInviteListItem>> out;
        for (const auto& row : list.inViewItem())
            if (auto mine = std::dynamic_pointer_cast<AllianceInviteListItem>(row); mine && row->hasData())
                out.push_back(mine);
        return out;
    }
};

TEST_F(AllianceInviteTabTest, ItOpensOnTheInvitationsAndEachSwitchEmptiesAndAsksAgain) {
    auto tab = openInviteTab();
    ASSERT_TRUE(tab && tab->isInited());
    EXPECT_EQ(tab->tabs()->selectedIndex(), AllianceInviteTabPage::RECEIVE_TAB);
    // The sub tab's change and the panel's tab both ask.
    const auto asked = sent(2);
    ASSERT_EQ(asked.size(), 2u);
    for (const auto& request : asked) {
        EXPECT_EQ(request.first, REQUEST_LIST);
        EXPECT_EQ(request.second[0], 2u);
    }
    fill();
    frame();
    auto shown = rows(*tab->receivePage()->list());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->nameText()->text(), "Wolves");
    EXPECT_EQ(shown[0]->values()[1]->text(), "alliance.noJoinAlliance.inviteAlliance.powerNum52000");
    EXPECT_TRUE(shown[0]->acceptButton()->visible());
    EXPECT_TRUE(shown[0]->refuseButton()->visible());
    EXPECT_FALSE(shown[0]->withdrawButton()->visible());
    // Withdrawing belongs to the applications: under the invitations it sends nothing.
    shown[0]->onWithdraw();
    EXPECT_TRUE(sent(0).empty());
    tap(shown[0]->refuseButton());
    // The rows wait for its answer; a refusal keeps the invitation, which is then accepted.
    rowRequestRefused(5);
    tap(shown[0]->acceptButton());
    const auto answers = sent(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].first, MEMBER);
    EXPECT_EQ(answers[0].second[0], 5u);
    EXPECT_EQ(answers[1].second[0], 4u);
    EXPECT_EQ(answers[1].second[4], 41u) << "the alliance's id";
    rowRequestRefused(4);  // its answer ends the rows' wait

    // The applications: the store empties at once and is asked again.
    tab->tabs()->setSelectedIndex(AllianceInviteTabPage::SEND_TAB);
    EXPECT_TRUE(AllianceRequestListData::getInstance().userInviteList().empty());
    EXPECT_TRUE(rows(*tab->receivePage()->list()).empty());
    const auto again = sent(1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].first, REQUEST_LIST);
    fill();
    frame();
    shown = rows(*tab->sendPage()->list());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->nameText()->text(), "Ravens");
    EXPECT_TRUE(shown[0]->withdrawButton()->visible());
    EXPECT_FALSE(shown[0]->acceptButton()->visible());
    shown[0]->onAccept();
    EXPECT_TRUE(sent(0).empty()) << "accepting belongs to the invitations";
    tap(shown[0]->withdrawButton());
    const auto withdrawn = sent(1);
    ASSERT_EQ(withdrawn.size(), 1u);
    EXPECT_EQ(withdrawn[0].second[0], 14u);
    EXPECT_EQ(withdrawn[0].second[4], 42u);
}

// Each sub tab says so while its list is empty, under the sub tabs and on the stage at every size; rows
// take the words' place.
TEST_F(AllianceInviteTabTest, AtEverySizeAnEmptySubTabSaysSoUnderTheSubTabs) {
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        useAspect(aspect);
        auto tab = openInviteTab();
        ASSERT_TRUE(tab && tab->isInited());
        struct Case {
            int subTab;
            std::shared_ptr<game::AllianceInviteSubPage> page;
            const char* words;
        };
        for (const Case& c : {Case{AllianceInviteTabPage::RECEIVE_TAB, tab->receivePage(),
                                   "alliance.noJoinAlliance.inviteAlliance.emptyReceive"},
                              Case{AllianceInviteTabPage::SEND_TAB, tab->sendPage(),
                                   "alliance.noJoinAlliance.inviteAlliance.emptySend"}}) {
            tab->tabs()->setSelectedIndex(c.subTab);
            game::InterFaceManager::getInstance().update(&game::IAllianceApply::update);
            frame();
            const auto& empty = c.page->emptyText();
            ASSERT_TRUE(empty);
            EXPECT_TRUE(empty->visible()) << c.words;
            EXPECT_EQ(empty->text(), c.words);
            const rt::Rectangle words = empty->getBounds(nullptr);
            // The page stands under the sub tabs; its list starts at its top.
            const rt::Point top = c.page->localToGlobal(rt::Point{0, 0});
            EXPECT_GE(words.top() + 0.5, top.y) << "over the sub tabs";
            EXPECT_GE(words.left() + 0.5, 0);
            EXPECT_LE(words.right(), aspect.width + 0.5);
            EXPECT_LE(words.bottom(), aspect.height + 0.5);
            fill();
            frame();
            EXPECT_FALSE(empty->visible()) << c.words << " beside a row";
        }
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(AllianceInviteTabTest, TheBadgeCountsTheServersInvitations) {
    auto tab = openInviteTab();
    ASSERT_TRUE(tab);
    for (const auto& [count, shown, text] : std::vector<std::tuple<uint32_t, bool, std::string>>{
             {0, false, ""}, {7, true, "7"}, {150, true, "99+"}}) {
        tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_INVITE_COUNT, count);
        game::InterFaceManager::getInstance().update(&game::IGamesTips::updateGameTips);
        EXPECT_EQ(tab->badge()->visible(), shown) << count;
        if (shown) {
            EXPECT_EQ(tab->badge()->txt()->text(), text);
        }
    }
}

}  // namespace
}  // namespace alliancepanel
