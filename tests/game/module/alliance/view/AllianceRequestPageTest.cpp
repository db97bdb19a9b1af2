// The own alliance's recruiting: the applicants panel opening on the invite
// tab with its search row, the search that sends neither the placeholder nor
// a repeat, the found players without an alliance, an invited row leaving,
// each switch of tab emptying both lists and asking again, the row buttons
// (3, 6, 7, 15), the applicants' badge, and the management page's variant.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "AllianceFoundFixture.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/others/JTips.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/type/GameTipsType.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceRequest.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceRequestMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestShowPage.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestSkin.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestTabs.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceSubManagerApply.h"
#include "runtime/controls/TextInput.h"

namespace alliancepanel {
namespace {

using game::AllianceRequestListData;
using game::AllianceRequestListItem;
using game::AllianceRequestShowPage;
using game::IAllianceRequest;

// Opens the recruiting panel by event, switches its tabs by index, taps the buttons of its rows
// and checks the requests they send. The answers for the lists are filed by helpers in two shared
// stores, SearchPlayInfoData and AllianceRequestListData, and then announced through the interface
// manager; the order matters, since the announcement makes the page read the store. One page
// object serves all the tabs and changes its sub type, so a test may keep its pointer across a
// switch, but it fetches the rows again after each update.
constexpr uint32_t PLAYER_SEARCH = 5084, REQUEST_LIST = 5111, MEMBER = 5101;

class AllianceRequestPageTest : public AllianceFoundFixture {
protected:
    // Sets the membership before the panel is opened. The event names only the class, so the panel
    // is looked up after the frame, and the result is null if it did not open.
    std::shared_ptr<game::AllianceRequestMediator> openApplicants() {
        member(41, 4);
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::ADD_PANEL, false, game::PanelClass::of<game::AllianceRequestMediator>());
        frame();
        return openPanel<game::AllianceRequestMediator>();
    }
    // Collects the filled rows in the order the list shows them. Items of another kind and rows
    // with player id 0, which hold nobody, are left out. Only items in view are seen, so the
    // samples must stay few enough to fit.
    static std::vector<std::shared_ptr<AllianceRequestListItem>> rows(const AllianceRequestShowPage& page) {
        std::vector<std::shared_ptr<AllianceRequestListItem>> out;
        for (const auto& row : page.list()->inViewItem())
            if (auto mine = std::dynamic_pointer_cast<AllianceRequestListItem>(row);
                mine && mine->playerId() != 0)
                out.push_back(mine);
        return out;
    }
    // The search's answer: Ann and Bob without an alliance, Ana with one, Anders already invited.
    static void found() {
        // The records are filed before the update at the end, because the update itself carries no
        // players.
        auto& store = game::SearchPlayInfoData::getInstance();
        for (const auto& [id, initials, data, name] :
             std::vector<std::tuple<uint32_t, std::string, uint32_t, std::string>>{
                 {70001, "", 0, "Ann"},
                 {70002, "", 0, "Bob"},
                 {70004, "NRD", 0, "Ana"},
                 {70005, "", 2, "Anders"}}) {
            auto vo = std::make_shared<game::UserNameInfo>();
            vo->idUser = id;
            vo->nLookFace = 2;
            vo->i64FightingCapacity = game::UInt64::fromValue(9000);
            vo->nData = data;
            vo->szAllianceInitials = initials;
            vo->szName = name;
            // A player with initials belongs to an alliance and goes to the store's second list,
            // the others to the first. Ana is kept apart in this way, while Anders enters the
            // first list and must be left out because of his nData of 2.
            if (initials.empty())
                store.updateInfo(vo);
            else
                store.updateTemp(vo);
        }
        game::InterFaceManager::getInstance().update(&IAllianceRequest::update,
                                                     IAllianceRequest::PLAYER_SEARCH, std::any(1));
    }
    // Files one request and announces its kind. Type 1 is the applicant Fenna with id 8010; any
    // other type gives the invited Garrick with id 8011. The distinct names show which list the
    // page draws.
    static void requests(uint32_t type) {
        auto vo = std::make_shared<game::AllianceRequestListVo>();
        vo->idUser = type == 1 ? 8010 : 8011;
        vo->sRequestType = type;
        vo->szName = type == 1 ? "Fenna" : "Garrick";
        vo->szSignature = "Let me in";
        AllianceRequestListData::getInstance().update(vo);
        game::InterFaceManager::getInstance().update(
            &IAllianceRequest::update,
            int32_t(type == 1 ? IAllianceRequest::APPLICATIONS : IAllianceRequest::INVITATIONS), std::any());
    }
    static std::vector<std::string> names(const AllianceRequestShowPage& page) {
        std::vector<std::string> out;
        for (const auto& row : rows(page)) out.push_back(row->nameText()->text());
        return out;
    }
};

// Follows one search through the invite tab: what is not sent, what is sent once, and how the
// results shrink. Each sent() takes off the requests so far, so a following sent(0) speaks only of
// the last tap.
TEST_F(AllianceRequestPageTest, TheInviteTabSearchesOnlyNewTextAndAnInvitedRowLeaves) {
    auto panel = openApplicants();
    ASSERT_TRUE(panel && panel->skin() && panel->skin()->tabs());
    auto page = panel->skin()->tabs()->page();
    EXPECT_EQ(page->subType(), AllianceRequestListItem::FOUND);
    EXPECT_TRUE(page->searchShown());
    EXPECT_TRUE(rows(*page).empty());
    EXPECT_TRUE(sent(0).empty()) << "the applicants are asked for only on their tab";
    // The placeholder, and nothing typed, are not searched.
    EXPECT_EQ(page->input()->prompt(), SEARCH_PLACEHOLDER);
    // Covers both ways the placeholder could slip through, first as the prompt of an empty field
    // and then as real text equal to it.
    page->onSearch();
    page->input()->setText(SEARCH_PLACEHOLDER);
    page->onSearch();
    EXPECT_TRUE(sent(0).empty());
    page->input()->setText("An");
    tap(page->searchButton());
    const auto asked = sent(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, PLAYER_SEARCH);
    EXPECT_EQ(asked[0].second[2], 2u) << "the alliance's range";
    tap(page->searchButton());
    EXPECT_TRUE(sent(0).empty()) << "the same text again";
    found();
    frame();
    EXPECT_EQ(names(*page), (std::vector<std::string>{"Ann", "Bob"}));
    // The row is taken before the invitation. After the next update the rows are read anew, since
    // the list may have placed other players in them.
    auto bob = rows(*page)[1];
    EXPECT_TRUE(bob->inviteButton()->visible() && bob->inviteButton()->enabled());
    EXPECT_EQ(bob->nameText()->text(), "Bob");
    tap(bob->inviteButton());
    const auto invited = sent(1);
    ASSERT_EQ(invited.size(), 1u);
    EXPECT_EQ(invited[0].first, MEMBER);
    EXPECT_EQ(invited[0].second[0], 3u);
    // The invitation's success takes Bob from the results.
    game::SearchPlayInfoData::getInstance().removeAndAddHas(70002);
    game::InterFaceManager::getInstance().update(&IAllianceRequest::update, IAllianceRequest::PLAYER_SEARCH,
                                                 std::any(1));
    frame();
    EXPECT_EQ(names(*page), std::vector<std::string>{"Ann"});

    // After another tab the same text can be searched again.
    panel->skin()->tabs()->select(1);
    // Takes off the applicants' list query caused by the switch, so that the single request
    // counted at the end is the repeated search.
    sent(1);
    panel->skin()->tabs()->select(0);
    EXPECT_TRUE(page->searchShown());
    page->input()->setText("An");
    page->onSearch();
    EXPECT_EQ(sent(1).size(), 1u);
}

// Goes round the tabs twice. In the second round the store still holds the first round's Garrick,
// as his withdrawal was refused, so the check for empty lists has something to prove.
TEST_F(AllianceRequestPageTest, EachSwitchEmptiesBothListsAndAsksAgain) {
    auto panel = openApplicants();
    ASSERT_TRUE(panel);
    auto page = panel->skin()->tabs()->page();
    auto& store = AllianceRequestListData::getInstance();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        panel->skin()->tabs()->select(1);
        EXPECT_TRUE(store.list().empty() && store.alliancelist().empty());
        // Exactly one of the two flags is set on each of these tabs: shengqinren on tab 1 and
        // yiyaoqing on tab 2. A switch must clear the other one as well as set its own.
        EXPECT_TRUE(store.shengqinren && !store.yiyaoqing);
        EXPECT_FALSE(page->searchShown());
        auto asked = sent(1);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].first, REQUEST_LIST);
        EXPECT_EQ(asked[0].second[0], 1u);
        requests(1);
        requests(2);  // the invited list is not this tab's
        frame();
        ASSERT_EQ(names(*page), std::vector<std::string>{"Fenna"});
        auto fenna = rows(*page)[0];
        EXPECT_TRUE(fenna->acceptButton()->visible() && fenna->refuseButton()->visible());
        EXPECT_FALSE(fenna->inviteButton()->visible() || fenna->deleteButton()->visible());
        tap(fenna->acceptButton());
        // The rows wait for its answer; a refusal keeps the applicant, who is then refused.
        rowRequestRefused(6);
        tap(fenna->refuseButton());
        rowRequestRefused(7);
        // Both answers are read together, in the order of the taps: 6 from the accept button, then
        // 7 from the refuse button.
        const auto answered = sent(2);
        ASSERT_EQ(answered.size(), 2u);
        EXPECT_EQ(answered[0].second[0], 6u);
        EXPECT_EQ(answered[1].second[0], 7u);
        // Puts the player's id together from its low two bytes, the lower one first: 74 and 31
        // give 31 * 256 + 74 = 8010, Fenna's id.
        EXPECT_EQ(answered[0].second[4] | answered[0].second[5] << 8, 8010);

        panel->skin()->tabs()->select(2);
        EXPECT_TRUE(store.list().empty() && store.alliancelist().empty());
        EXPECT_TRUE(store.yiyaoqing && !store.shengqinren);
        asked = sent(1);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].first, REQUEST_LIST);
        requests(2);
        frame();
        ASSERT_EQ(names(*page), std::vector<std::string>{"Garrick"});
        tap(rows(*page)[0]->deleteButton());
        const auto withdrawn = sent(1);
        ASSERT_EQ(withdrawn.size(), 1u);
        EXPECT_EQ(withdrawn[0].second[0], 15u);
        // Ends the wait for the withdrawal, so that the rows can send again in the next round, and
        // leaves Garrick in the list.
        rowRequestRefused(15);
    }
}

// Checks the badge against the tip count and then builds the management page's version of the tabs
// by itself, without a panel around it.
TEST_F(AllianceRequestPageTest, TheApplicantsBadgeAndTheManagementVariant) {
    auto panel = openApplicants();
    ASSERT_TRUE(panel);
    auto badge = panel->skin()->badge();
    // A count of 0 hides the badge, and its text is then not looked at. 12 is shown as it is, and
    // 100 no longer fits two digits and becomes "99+".
    for (const auto& [count, shown, text] : std::vector<std::tuple<uint32_t, bool, std::string>>{
             {0, false, ""}, {12, true, "12"}, {100, true, "99+"}}) {
        tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_REQUESTER_COUNT, count);
        game::InterFaceManager::getInstance().update(&game::IGamesTips::updateGameTips);
        EXPECT_EQ(badge->visible(), shown) << count;
        if (shown) {
            EXPECT_EQ(badge->txt()->text(), text);
        }
    }
    auto variant = engine::ViewBaseSkin::create<game::AllianceSubManagerApply>(600, 900);
    ASSERT_TRUE(variant->tabs());
    EXPECT_EQ(variant->tabs()->tabs().size(), 2u);
    EXPECT_FALSE(variant->tabs()->tabOf(AllianceRequestListItem::APPLICANTS)) << "no applicants tab";
    EXPECT_EQ(variant->tabs()->page()->subType(), AllianceRequestListItem::FOUND);
    // With no applicants tab the indices move up: 1 is the invited list here, while in the panel
    // above it is the applicants and the invited list is 2.
    variant->tabs()->select(1);
    EXPECT_EQ(variant->tabs()->page()->subType(), AllianceRequestListItem::INVITED);
    // The skin was created directly and no panel owns it, so the test has to dispose of it.
    variant->dispose();
}

}  // namespace
}  // namespace alliancepanel
