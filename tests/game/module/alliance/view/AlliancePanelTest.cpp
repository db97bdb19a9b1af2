// The alliance panel's two faces and the replies that end on it: the join
// tab first and its first page asked for, the invitations tab asking each
// time it is chosen, the face rebuilt once per membership report, the
// settings answers by action, the main information asked for 100 ms after
// a leader transfer (also once the panel has closed), and the view state
// that goes at logout.

#include <gtest/gtest.h>

#include <tuple>

#include "AlliancePanelFixture.h"
#include "engine/display/JTabButtonPage.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/JTips.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/type/GameTipsType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceSmallAction.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/alliance/data/AllianceData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/data/AllianceRequestListVo.h"
#include "game/module/alliance/interfaces/IAllianceCreate.h"
#include "game/module/alliance/interfaces/IAllianceMemberInfo.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/net/AllianceMemberInfo.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPage.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinTabPage.h"

namespace alliancepanel {
namespace {

using game::AllianceSkin;
using game::AllianceViewState;
using game::InterFaceManager;

// Drives the alliance panel against a loopback server: the tests set the player and the stores,
// open the panel, send interface updates by hand as a reply would cause them, then check the skin,
// the stores and the requests written. Order matters, since player and badge counts must be in
// place before the opening, and a later change to them needs an update call to be seen. Reading
// the sent requests also consumes them, so a check covers just what was written since the check
// before. Protocol numbers are read low byte first: 5107 travels as 0xF3 0x13.
constexpr uint32_t ALLIANCE_LIST = 5107, ALLIANCE_MAIN = 5109, ALLIANCE_HELP = 5102, REQUEST_LIST = 5111;

class AlliancePanelTest : public AlliancePanelFixture {
protected:
    // Changes the player first and notifies second: the update carries no arguments, so a listener
    // can only learn the new membership from the player itself.
    static void report(uint32_t allianceId, int32_t rank) {
        member(allianceId, rank);
        InterFaceManager::getInstance().update(&game::IAllianceSmallAction::updateSmallAction);
    }
    // Counts by type among the container's direct children rather than through the skin's getters,
    // so an old face left behind a new one gives 2 even when the getters already point at the new
    // one. Other children, such as badges, are not counted.
    static size_t faces(const AllianceSkin& skin) {
        size_t count = 0;
        for (int i = 0; i < int(skin.container()->numChildren()); ++i) {
            auto child = skin.container()->getChildAt(i);
            if (std::dynamic_pointer_cast<engine::JTabButtonPage>(child) ||
                std::dynamic_pointer_cast<game::AllianceDetailPage>(child))
                ++count;
        }
        return count;
    }
};

TEST_F(AlliancePanelTest, WithoutAllianceItOpensOnTheJoinTabAndAsksForTheFirstTen) {
    member(0);
    // Writes the store only and sends no update, so the "3" checked below has to be picked up by
    // the panel as it opens.
    tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_INVITE_COUNT, 3);
    ASSERT_TRUE(openAlliance());
    auto view = skin();
    ASSERT_TRUE(view && view->tabPage());
    EXPECT_EQ(view->tabPage()->selectedIndex(), AllianceSkin::JOIN_TAB);
    EXPECT_FALSE(view->detailPage());
    // 10 wanted, result 0, no ids held.
    const auto first = sent(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].first, ALLIANCE_LIST);
    // These eight bytes are what sent() leaves of a 20 byte frame, after it cuts 4 bytes of length
    // and protocol in front and 8 bytes of counter and check word behind.
    EXPECT_EQ(first[0].second, (std::vector<uint8_t>{10, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(view->inviteTips()->visible());
    EXPECT_EQ(view->inviteTips()->txt()->text(), "3");
    // Each choice of the invitations tab asks for the player's side of the request lists; the first
    // also builds the tab, whose own sub tab asks too.
    for (size_t time = 0; time < 2; ++time) {
        view->tabPage()->setSelectedIndex(AllianceSkin::APPLY_TAB);
        // Round 0 expects two requests, one for the choice and one from the sub tab being built;
        // round 1 finds the tab already built and expects one.
        const size_t expected = time == 0 ? 2 : 1;
        const auto asked = sent(expected);
        ASSERT_EQ(asked.size(), expected) << time;
        for (const auto& request : asked) {
            EXPECT_EQ(request.first, REQUEST_LIST);
            EXPECT_EQ(request.second[0], 2u);
        }
        // Moves away so that the next round chooses the invitations tab anew.
        view->tabPage()->setSelectedIndex(AllianceSkin::CREATE_TAB);
    }
    // No invitation: the badge hides; a hundred show "99+".
    for (const auto& [count, shown, text] :
         std::vector<std::tuple<uint32_t, bool, std::string>>{{0, false, ""}, {100, true, "99+"}}) {
        tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_INVITE_COUNT, count);
        // The panel is already open here, so the new count reaches the badge through this update
        // and not through the store write alone.
        InterFaceManager::getInstance().update(&game::IGamesTips::updateGameTips);
        EXPECT_EQ(view->inviteTips()->visible(), shown) << count;
        // A hidden badge may hold whatever text it likes, so the text is compared only for the
        // count that shows.
        if (shown) {
            EXPECT_EQ(view->inviteTips()->txt()->text(), text);
        }
    }
}

TEST_F(AlliancePanelTest, AMemberSeesTheMainPageAndEachReportRebuildsOneFace) {
    member(41, 4);
    // Marks page 0 as held before the opening, which gives the opening something to empty.
    game::AllianceListRespondInfoData::getInstance().pushIndex(0);
    ASSERT_TRUE(openAlliance());
    auto view = skin();
    ASSERT_TRUE(view && view->detailPage());
    // Besides checking the opening's request, this consumes it; otherwise it would turn up in
    // front of the two that the report below must cause.
    EXPECT_EQ(sentProtocols(1), std::vector<uint32_t>{ALLIANCE_MAIN});
    EXPECT_TRUE(game::AllianceListRespondInfoData::getInstance().getVecList().empty());
    // A false answer means the index was not held at the time of the call, so the mark set before
    // the opening is gone.
    EXPECT_FALSE(game::AllianceListRespondInfoData::getInstance().pushIndex(0))
        << "the held pages were emptied";
    // The same alliance again (a rank change): help list and main information, one main page.
    report(41, 3);
    // The vectors are compared whole, so the order counts too: help list first, main information
    // second.
    EXPECT_EQ(sentProtocols(2), (std::vector<uint32_t>{ALLIANCE_HELP, ALLIANCE_MAIN}));
    EXPECT_EQ(faces(*view), 1u);
    EXPECT_TRUE(view->detailPage());
    // Leaving: the player's side of the requests goes, the other panels close, one tab group.
    busEvents.clear();
    auto invitation = std::make_shared<game::AllianceRequestListVo>();
    invitation->idUser = 42;
    invitation->sRequestType = game::AllianceRequestListVo::INVITATION;
    game::AllianceRequestListData::getInstance().updateUser(invitation);
    // Proves that the invitation really is in the list; without this the emptiness check after
    // leaving could pass with nothing ever stored.
    ASSERT_FALSE(game::AllianceRequestListData::getInstance().userInviteList().empty());
    report(0, 0);
    EXPECT_EQ(faces(*view), 1u);
    EXPECT_TRUE(view->tabPage());
    EXPECT_FALSE(view->detailPage());
    // Compares the whole event list, so a second close event or any other recorded event fails as
    // well.
    EXPECT_EQ(busEvents, std::vector<std::string>{game::ViewManager::REMOVE_ALL_PANEL});
    EXPECT_TRUE(game::AllianceRequestListData::getInstance().userInviteList().empty());
    EXPECT_EQ(sentProtocols(1), std::vector<uint32_t>{ALLIANCE_LIST});
    // Again without alliance: still one tab group.
    report(0, 0);
    // No membership change took place this time, yet the update runs again; a tab group added
    // without removing the old one would make this 2.
    EXPECT_EQ(faces(*view), 1u);
}

TEST_F(AlliancePanelTest, SettingsAnswersByAction) {
    member(41, 5);
    ASSERT_TRUE(openAlliance());
    auto view = skin();
    ASSERT_TRUE(view && view->detailPage());
    // A null toast means that no toast at all may appear for the action.
    struct Case {
        uint32_t action;
        const char* toast;
        bool opensManagement;
    };
    // Action 8 has to stay last: the management host it opens is not closed within the loop, so a
    // later case would find it and fail its check that no host is open.
    for (const Case& c : {Case{1, "alliance.word1", false}, Case{3, nullptr, false}, Case{5, nullptr, false},
                          Case{7, "alliance.word2", false}, Case{8, nullptr, true}}) {
        SCOPED_TRACE(c.action);
        // Empties the collected toasts for each case, or the "alliance.word1" of action 1 would
        // still be listed when action 3 expects none.
        game::HintView::resetForTests();
        game::AllianceCreateReceiveVo reply;
        reply.sAction = c.action;
        reply.nData1 = 0;
        reply.szHeadline = "Hold the bridge";
        reply.szAnnounce1 = "Be kind";
        // Taken before the answer because every reply carries the same headline, while only action
        // 3 is expected to put it on the page.
        const std::string before = view->detailPage()->headlineText()->text();
        InterFaceManager::getInstance().update(&game::IAllianceCreate::update, &reply);
        frame();
        std::vector<std::string> toasts;
        for (const auto& hint : game::HintView::saveArray()) toasts.push_back(hint.words);
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(view->detailPage()->headlineText()->text(), c.action == 3 ? "Hold the bridge" : before);
        auto hub = openPanel<game::AllianceDetailPageContentMediator>();
        EXPECT_EQ(bool(hub), c.opensManagement);
        if (hub) {
            EXPECT_EQ(hub->pageType(), AllianceSkin::MANAGE_PAGE);
            EXPECT_EQ(hub->allianceId(), 41u);
            EXPECT_EQ(game::AllianceData::getInstance().OpenRement, 0);
            EXPECT_EQ(game::AllianceData::getInstance().szAnnounce1, "Be kind");
            // A second answer while the host is open opens no other.
            InterFaceManager::getInstance().update(&game::IAllianceCreate::update, &reply);
            frame();
            // Compares the pointers, so closing the host and building an equal one would fail just
            // like opening a second.
            EXPECT_EQ(openPanel<game::AllianceDetailPageContentMediator>(), hub);
        }
    }
}

TEST_F(AlliancePanelTest, ATransferAsksForTheMainInformationATenthOfASecondLaterEvenAfterTheClose) {
    member(41, 5);
    auto panel = openAlliance();
    ASSERT_TRUE(panel);
    EXPECT_EQ(sentProtocols(1), std::vector<uint32_t>{ALLIANCE_MAIN});
    game::AllianceMemberReceiveVo other;
    // The counter-example: an answer with another action must leave the transfer flag alone, which
    // shows that the flag set below comes from action 11.
    other.sAction = 1;
    InterFaceManager::getInstance().update(&game::IAllianceMemberInfo::updateInfo, &other);
    EXPECT_FALSE(AllianceViewState::getInstance().isTransfer) << "an application answer changes nothing";
    game::AllianceMemberReceiveVo handover;
    handover.sAction = 11;
    InterFaceManager::getInstance().update(&game::IAllianceMemberInfo::updateInfo, &handover);
    EXPECT_TRUE(AllianceViewState::getInstance().isTransfer);
    EXPECT_TRUE(AllianceViewState::getInstance().refreshPending());
    // The panel closes before the wait is over; the request still goes, and only once.
    engine::PanelManager::instance().removeAllPanel();
    // Half of the 0.1 second wait. The next frame brings the total to 0.11, just past it, so the
    // request must be pending here and written there.
    frame(0.05);
    EXPECT_TRUE(AllianceViewState::getInstance().refreshPending());
    frame(0.06);
    EXPECT_FALSE(AllianceViewState::getInstance().refreshPending());
    EXPECT_EQ(sentProtocols(1), std::vector<uint32_t>{ALLIANCE_MAIN});
    // Gives a repeating timer ten more periods in which to betray itself.
    frame(1);
    EXPECT_TRUE(sent(1).empty());
    // With the panel closed a transfer answer reaches nobody: no flag, no request.
    AllianceViewState::getInstance().isTransfer = false;
    InterFaceManager::getInstance().update(&game::IAllianceMemberInfo::updateInfo, &handover);
    // Twice the wait, so a request that had been scheduled would have been written by now.
    frame(0.2);
    EXPECT_FALSE(AllianceViewState::getInstance().isTransfer);
    EXPECT_TRUE(sent(1).empty());
}

TEST_F(AlliancePanelTest, LogoutLeavesNoViewStateNoHeldPageAndNoPendingRequest) {
    member(41, 5);
    ASSERT_TRUE(openAlliance());
    EXPECT_EQ(sentProtocols(1), std::vector<uint32_t>{ALLIANCE_MAIN});
    game::AllianceMemberReceiveVo handover;
    handover.sAction = 11;
    InterFaceManager::getInstance().update(&game::IAllianceMemberInfo::updateInfo, &handover);
    // The same reference is read again after the logout, so the logout has to reset the fields in
    // place rather than swap the instance.
    AllianceViewState& state = AllianceViewState::getInstance();
    // Gives the fields values other than the ones expected after the logout, so that each check
    // below proves a reset.
    state.leader = state.isSearch = true;
    state.pageIndex = 2;
    auto& pages = game::AllianceListRespondInfoData::getInstance();
    pages.pushIndex(1);
    // Closing the panels does not cancel the waiting request, as the transfer test shows, so only
    // the logout call that follows can account for it being gone.
    engine::PanelManager::instance().removeAllPanel();
    // Reaches the view state because the fixture's SetUp has already created it, which is what
    // registers it for this call.
    InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
    EXPECT_FALSE(state.isTransfer);
    EXPECT_FALSE(state.leader);
    EXPECT_FALSE(state.isSearch);
    EXPECT_EQ(state.pageIndex, 0);
    EXPECT_FALSE(state.refreshPending());
    EXPECT_FALSE(pages.pushIndex(1)) << "a held page outlived the logout";
    // Five times the wait: a timer that survived the logout would have fired.
    frame(0.5);
    EXPECT_TRUE(sent(1).empty()) << "the transfer's request went after the logout";
}

}  // namespace
}  // namespace alliancepanel
