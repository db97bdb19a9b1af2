// The rankings panel and a ranking's detail: what they ask, what they show
// of the replies and where a row leads.

#include <gtest/gtest.h>

#include "engine/display/JList.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/JTextField.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/more/MorePanelFixture.h"
#include "game/module/more/interfaces/IRankDeatil.h"
#include "game/module/more/interfaces/IRankTopList.h"
#include "game/module/more/interfaces/IRankTopListAlliance.h"
#include "game/module/more/logic/RankText.h"
#include "game/module/more/view/RankMediator.h"
#include "game/module/more/view/rank/RankDeatilListItemPage.h"
#include "game/module/more/view/rank/RankDeatilMediator.h"
#include "game/module/more/view/rank/RankDeatilSkin.h"
#include "game/module/more/view/rank/RankOverviewPage.h"
#include "game/module/more/view/rank/RankSkin.h"
#include "game/module/more/view/rank/SingleRankListItemPage.h"
#include "game/net/core/Protocol.h"

namespace {

using game::InterFaceManager;
using game::RankText;
using game::TypeTexts;
using Requests = std::vector<std::pair<uint32_t, uint32_t>>;
constexpr uint32_t RANKING = game::Protocol::RANK_TOPLIST_INFO;

class RankingsPanelTest : public moretest::MorePanelFixture {
protected:
    // Hands the sample overview to the listeners directly through InterFaceManager, with no frame
    // from the server, so a test decides exactly when a reply reaches the panel.
    static void userOverview() {
        InterFaceManager::getInstance().update(&game::IRankTopList::updateUser, moresamples::overview(true));
    }
    static void allianceOverview() {
        InterFaceManager::getInstance().update(&game::IRankTopListAlliance::updateAllianceRank,
                                               moresamples::overview(false));
    }
    // Gives null when the item at that index is missing or of another type, which is why the tests
    // assert a row before reading it.
    static game::SingleRankListItemPage* row(const game::RankOverviewPage& page, int i) {
        return dynamic_cast<game::SingleRankListItemPage*>(page.list()->getItemByIndex(i).get());
    }
};

TEST_F(RankingsPanelTest, OpeningAsksThePlayersOverviewAndEachTabChangeAsksItsOwnAfresh) {
    auto rankings = open<game::RankMediator>();
    ASSERT_TRUE(rankings);
    EXPECT_EQ(rankings->skin()->titleText()->text(), TypeTexts::word("more.rankName"));
    // Each request is compared as a pair of message id and ranking id; 888 asks for the players'
    // overview and 999 for the alliances'.
    EXPECT_EQ(sent(1), (Requests{{RANKING, 888}}));
    userOverview();
    rankings->skin()->tabs()->setSelectedIndex(1);
    EXPECT_TRUE(game::RankTopListData::getInstance().pageList().empty()) << "emptied before the new request";
    // If this repeated selection asked again, the list below would hold a second 999 between the
    // 999 and the last 888.
    rankings->skin()->tabs()->setSelectedIndex(1);  // the tab already shown asks nothing
    rankings->skin()->tabs()->setSelectedIndex(0);
    EXPECT_EQ(sent(3), (Requests{{RANKING, 888}, {RANKING, 999}, {RANKING, 888}}));
}

TEST_F(RankingsPanelTest, OverviewRowsNameTheRankingItsLeaderAndValueAndAHiddenTabsReplyIsDropped) {
    auto rankings = open<game::RankMediator>();
    ASSERT_TRUE(rankings);
    const auto& users = *rankings->skin()->userPage();
    userOverview();
    // One row for each of the 20 player rankings, so index 0 is ranking 1 and index 19 is ranking
    // 20.
    ASSERT_EQ(users.list()->datas().size(), 20u);
    auto* first = row(users, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nameText()->text(), RankText::rankingName(true, 1));
    EXPECT_EQ(first->leaderText()->text(), "[NRD]Leader1");
    // The value is 2^32 + 1000, so a panel that read just the low 32 bits would show 1000.
    EXPECT_EQ(first->valueText()->text(), "4294968296") << "every digit of a value above 2^32";
    EXPECT_EQ(row(users, 1)->leaderText()->text(), "Leader2");
    EXPECT_FALSE(first->striped());
    EXPECT_TRUE(row(users, 1)->striped()) << "odd rows are striped";
    // Row 5 is scrolled to the top and the shown items are refreshed before it is read, since a
    // row out of view need not have an item yet. Scrolling by five row heights brings index 5,
    // which is ranking 6, into view.
    users.list()->setVerticalScrollPosition(5 * game::SingleRankListItemPage::HEIGHT);
    users.list()->updateShowItems();
    ASSERT_TRUE(row(users, 5));
    EXPECT_EQ(row(users, 5)->valueText()->text(), "0.7506") << "ranking 6 is a rate";

    // Alliances shown, a late players' overview is dropped: the players' page is off its tab.
    rankings->skin()->tabs()->setSelectedIndex(1);
    const auto& alliances = *rankings->skin()->alliancePage();
    // The players' overview arrives while the alliance tab is shown. Neither page may take it: the
    // alliance list stays empty here, and the players' list is checked at the end.
    userOverview();
    EXPECT_EQ(alliances.list()->datas().size(), 0u) << "player lines are no alliance rows";
    allianceOverview();
    // Alliance rankings are numbered from 101, so the 15 rows run from 101 to 115 and index 5 is
    // ranking 106.
    ASSERT_EQ(alliances.list()->datas().size(), 15u);
    EXPECT_EQ(row(alliances, 0)->nameText()->text(), RankText::rankingName(false, 101));
    alliances.list()->setVerticalScrollPosition(5 * game::SingleRankListItemPage::HEIGHT);
    alliances.list()->updateShowItems();
    ASSERT_TRUE(row(alliances, 5));
    EXPECT_EQ(row(alliances, 5)->valueText()->text(), "0.7606");
    EXPECT_EQ(users.list()->datas().size(), 20u) << "the hidden page kept what it showed";
}

TEST_F(RankingsPanelTest, ATappedRowOpensItsRankingWhichAsksTheRankingOfItsIndex) {
    auto rankings = open<game::RankMediator>();
    ASSERT_TRUE(rankings);
    rankings->skin()->tabs()->setSelectedIndex(1);
    allianceOverview();
    // Accounts for the two overview requests, 888 and 999, before the tap, so that the third
    // request read below is the one the detail sends.
    sent(2);
    // Index 2 of the alliance page is ranking 103. The detail is opened with index 102, one less
    // than the id, and adds the one again when it asks and when it picks its title.
    row(*rankings->skin()->alliancePage(), 2)->onClick();
    auto detail = openPanel<game::RankDeatilMediator>();
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->isUser());
    EXPECT_EQ(detail->index(), 102u);
    EXPECT_EQ(detail->skin()->titleText()->text(), RankText::rankingName(false, 103));
    EXPECT_EQ(sent(3).back(), (std::pair<uint32_t, uint32_t>{RANKING, 103}));
}

TEST_F(RankingsPanelTest, TheDetailShowsItsOwnPlaceAndLinesNumberedByPositionWithRatesByItsId) {
    moresamples::ranking(3);  // left over: the detail empties the list before it asks
    // Opened directly with kind and index, without the overview. Index 7 must ask for ranking 8.
    auto detail = open<game::RankDeatilMediator>(true, 7u);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(game::RankTopListData::getInstance().list().empty());
    EXPECT_EQ(sent(1), (Requests{{RANKING, 8}}));
    const auto& skin = *detail->skin();
    // No reply has come yet, so the ribbon shows a text of its own instead of a place.
    EXPECT_EQ(skin.ribbon()->text(), TypeTexts::word("more.norank"));
    struct Case {
        uint32_t place;
        std::string shown;
    };
    // Two own places are codes rather than numbers: 888888 and 999999 each show a word of their
    // own, and an ordinary place such as 7 shows its digits. The prefix is the same for all three.
    for (const Case& c :
         {Case{888888, TypeTexts::word("more.noRank")}, Case{999999, TypeTexts::word("no")}, Case{7, "7"}}) {
        InterFaceManager::getInstance().update(&game::IRankDeatil::updateRankDeatil, c.place);
        EXPECT_EQ(skin.ribbon()->text(), TypeTexts::word("more.ownrank") + c.shown);
    }
    // Stored with place 5 ahead of a line with place 1. The list keeps this order of arrival, so
    // Fifth is numbered 1 and gets the medal while Sixth stands second.
    game::RankTopListData::getInstance().update(moresamples::line(5, 5, 7500, "", "Fifth"));
    game::RankTopListData::getInstance().update(moresamples::line(6, 1, 20000, "NRD", "Sixth"));
    // The store is changed silently; this update is what makes the open detail read the lines
    // again. The 7 is the player's own place, not a ranking id.
    InterFaceManager::getInstance().update(&game::IRankDeatil::updateRankDeatil, 7u);
    auto* first = dynamic_cast<game::RankDeatilListItemPage*>(skin.list()->getItemByIndex(0).get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->placeText()->text(), "1") << "numbered by position, not by its own rank";
    // Ranking 8 is a rate counted in ten-thousandths: 7500 / 10000 shows as 0.75, and 20000 /
    // 10000 below as 2, with no trailing zeros.
    EXPECT_EQ(first->valueText()->text(), "0.75");
    EXPECT_TRUE(first->medal());
    auto* second = dynamic_cast<game::RankDeatilListItemPage*>(skin.list()->getItemByIndex(1).get());
    EXPECT_EQ(second->nameText()->text(), "[NRD]Sixth");
    EXPECT_EQ(second->valueText()->text(), "2");
    EXPECT_TRUE(second->striped());

    // A kill/death rate shows as received.
    closeAll();
    // Alliance index 102 is ranking 103. The same raw 7500 that ranking 8 shows as 0.75 must stay
    // 7500 here, so the format depends on the ranking's id and not on the size of the value.
    open<game::RankDeatilMediator>(false, 102u);
    game::RankTopListData::getInstance().update(moresamples::line(5, 1, 7500, "", "Fifth"));
    InterFaceManager::getInstance().update(&game::IRankDeatil::updateRankDeatil, 1u);
    auto* rate = dynamic_cast<game::RankDeatilListItemPage*>(
        openPanel<game::RankDeatilMediator>()->skin()->list()->getItemByIndex(0).get());
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->valueText()->text(), "7500");
}

TEST_F(RankingsPanelTest, ADetailPastItsKindsIdsAsksRankingZero) {
    // Player ids end at 20, so index 19 is the last that fits; index 20 would make 21 and is asked
    // as 0 instead.
    open<game::RankDeatilMediator>(true, 20u);
    closeAll();
    // Alliance ids end at 115, so index 115, which would make 116, falls back to 0 in the same
    // way.
    open<game::RankDeatilMediator>(false, 115u);
    EXPECT_EQ(sent(2), (Requests{{RANKING, 0}, {RANKING, 0}}));
}

}  // namespace
