// The ranking replies (5124) as the rankings panel and the detail rely on
// them: lines of every frame kept in arrival order and told once, after the
// last frame; a target named twice kept once with its later line; any id
// other than the two overviews told as a single ranking.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/net/RankTopList.h"
#include "game/module/support/FeatureReplyFixture.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/EconomyNotifications.h"
#include "game/net/support/MessageRows.h"

namespace {

using featuretest::Bytes;
using featuretest::WireBytes;
using Calls = std::vector<std::string>;

// Written as a braced list in the order target, place, value, name, so {7, 1, 900, "Ann"} is
// target 7 in place 1 with a value of 900.
struct RankLine {
    uint32_t target, place;
    uint64_t value;
    std::string name;
};

// The count is taken from the lines given, so it cannot disagree with them, and the initials of a
// line stay empty. In these tests result 2 marks a frame with more to follow, 3 the last of
// several, and 0 a reply complete in one frame.
Bytes frame(uint32_t id, uint32_t result, uint32_t ownPlace, const std::vector<RankLine>& lines) {
    game::RankTopListReceiveVo vo;
    vo.sRank = ownPlace;
    vo.sCount = static_cast<uint32_t>(lines.size());
    for (const RankLine& l : lines)
        vo.stInfo.push_back(std::make_shared<game::RankToplistInfoVo>(
            game::RankToplistInfoVo{l.target, l.place, game::UInt64::fromValue(l.value), {}, l.name}));
    return nettest::replyOf(id, result, vo);
}

class RankingRepliesTest : public featuretest::FeatureReplyFixture {
protected:
    // The store is a singleton and outlives a test, so it is emptied before each one; otherwise
    // lines of an earlier test would show up in the exact lists compared here.
    void SetUp() override {
        FeatureReplyFixture::SetUp();
        store().dataDispose();
        notes = std::make_unique<nettest::EconomyNotifications>();
    }
    // The notification recorder goes before the base fixture is taken down, the reverse of the
    // order in which SetUp made them.
    void TearDown() override {
        notes.reset();
        FeatureReplyFixture::TearDown();
    }
    static game::RankTopListData& store() { return game::RankTopListData::getInstance(); }
    // Copies the leaders' names in the store's own order, which lets a test compare order and
    // number of lines in one step.
    static std::vector<std::string> overviewNames() {
        std::vector<std::string> out;
        for (const auto& line : store().pageList()) out.push_back(line->szName);
        return out;
    }

    std::unique_ptr<nettest::EconomyNotifications> notes;
};

TEST_F(RankingRepliesTest, AnOverviewInThreeFramesKeepsEveryLineInOrderAndIsToldOnce) {
    struct Case {
        uint32_t id;
        std::string told;
    };
    for (const Case& c : {Case{888, "IRankTopList(888)"}, Case{999, "IRankTopListAlliance(999)"}}) {
        // Both cases expect the same four names from an empty store, so the lines of 888 must be
        // gone before those of 999 arrive.
        store().removeAllPage();
        receive(game::Protocol::RANK_TOPLIST_INFO,
                frame(c.id, 2, 0, {{7, 1, 900, "Ann"}, {8, 2, 800, "Bo"}}));
        receive(game::Protocol::RANK_TOPLIST_INFO, frame(c.id, 2, 0, {{9, 3, 700, "Cy"}}));
        // Two frames with result 2 have arrived and nothing may be told yet. The check also relies
        // on take() clearing what it returns: in the second round the notification of 888 would
        // otherwise still be there.
        EXPECT_EQ(notes->take(), Calls{}) << c.id;
        // Target 7 comes a second time, now in place 4. An overview may not merge lines by target,
        // so Ann appears both first and last.
        receive(game::Protocol::RANK_TOPLIST_INFO, frame(c.id, 3, 0, {{7, 4, 600, "Ann"}}));
        EXPECT_EQ(notes->take(), Calls{c.told});
        // An overview keeps each ranking's leader, also one leading twice.
        EXPECT_EQ(overviewNames(), (std::vector<std::string>{"Ann", "Bo", "Cy", "Ann"})) << c.id;
        // Overview lines belong in pageList(); the list of a single ranking must stay untouched by
        // them.
        EXPECT_TRUE(store().list().empty()) << c.id;
    }
}

TEST_F(RankingRepliesTest, AnOverviewSentAgainKeepsItsLinesOnceAndANewLeaderTakesItsRankingsPlace) {
    const Bytes page = frame(888, 0, 0, {{7, 1, 900, "Ann"}, {8, 2, 800, "Bo"}});
    // The same complete reply three times over gives two lines, not six, because a line for a
    // place already held replaces the one there.
    for (int i = 0; i < 3; ++i) receive(game::Protocol::RANK_TOPLIST_INFO, page);
    EXPECT_EQ(overviewNames(), (std::vector<std::string>{"Ann", "Bo"}));
    // Target 9 arrives for place 2, which Bo held. Cy takes that position and Ann in place 1
    // stays, although this reply does not mention her.
    receive(game::Protocol::RANK_TOPLIST_INFO, frame(888, 0, 0, {{9, 2, 950, "Cy"}}));
    EXPECT_EQ(overviewNames(), (std::vector<std::string>{"Ann", "Cy"}));
}

TEST_F(RankingRepliesTest, ASingleRankingKeepsATargetOnceWithItsLaterLine) {
    // Both frames carry own place 3, and that is the number told. Target 7 first stands in place 1
    // with 900, then the last frame gives it place 3 with 700.
    receive(game::Protocol::RANK_TOPLIST_INFO, frame(5, 2, 3, {{7, 1, 900, "Ann"}, {8, 2, 800, "Bo"}}));
    receive(game::Protocol::RANK_TOPLIST_INFO, frame(5, 3, 3, {{7, 3, 700, "Ann"}}));
    EXPECT_EQ(notes->take(), Calls{"IRankDeatil(3)"});
    // The later line replaces the content for target 7 but not its position: 7 keeps its slot
    // ahead of 8 even though its place is now 3.
    EXPECT_EQ(store().list(), (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(store().getOne(7)->nRank, 3u);
    EXPECT_EQ(store().getOne(7)->i64Data.low, 700u);
    EXPECT_TRUE(store().pageList().empty());
}

TEST_F(RankingRepliesTest, IdZeroIsToldAsASingleRanking) {
    // Id 0 is neither 888 nor 999, so it takes the path of a single ranking. The own place 888888
    // is passed on as received; turning it into words is left to the panel.
    receive(game::Protocol::RANK_TOPLIST_INFO, frame(0, 0, 888888, {{7, 1, 900, "Ann"}}));
    EXPECT_EQ(notes->take(), Calls{"IRankDeatil(888888)"});
    EXPECT_EQ(store().list(), (std::vector<uint32_t>{7}));
}

}  // namespace
