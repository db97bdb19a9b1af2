// The join-alliance award and the free-gold goals against the local test
// peer: the start-up marks, the award the server gives with its mark push,
// and goal claims the server takes or refuses.

#include <gtest/gtest.h>

#include "game/data/datas/MarkInfoLogic.h"
#include "game/module/freeMoney/data/FreeGoldData.h"
#include "game/module/freeMoney/logic/FreeNetLogic.h"
#include "game/module/freeMoney/logic/freeLogic.h"
#include "game/net/session/CityEconomyLoopback.h"
#include "peer/PeerJoinAward.h"

namespace {

using game::FreeGoldData;
using game::MarkInfoLogic;
using testpeer::PeerOffers;

// The peer's marks, goals and award are laid down before login, and the test then drives the real
// client logic against them. The mark and free-gold singletons outlive a test, so they are reset
// on both sides of it.
class FreeGoldAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        MarkInfoLogic::resetForTests();
        game::freeLogic::resetForTests();
        economy->smallItems.marks = {{0, 1, 0, 0}, {0, 5004, 0, 9999}};
        // Goal 1 stands at 5 of 5 and can be claimed; goal 2 stands at 40 of 100 and is refused.
        economy->offers.freeGoals = {{1, 0, 5, 5, 0, 0, 0, 0}, {2, 0, 40, 100, 0, 0, 0, 0}};
        state->smallAnswers[10] = {998, 0, 0, 200};  // the join award: 200 gold
    }
    void TearDown() override {
        CityEconomyLoopback::TearDown();
        // Reset only after the session is torn down, so the next test does not start with this
        // one's marks.
        MarkInfoLogic::resetForTests();
        game::freeLogic::resetForTests();
    }
};

TEST_F(FreeGoldAgainstThePeerTest, TheAwardGivenArrivesAsALaterMarkAndGoalsAreClaimedAsTheServerSays) {
    loginAndSettle();
    MarkInfoLogic& marks = MarkInfoLogic::getStance();
    ASSERT_TRUE(marks.getDataByid(1));
    EXPECT_FALSE(marks.isEffective());
    EXPECT_EQ(marks.updataNum(), 0) << "the start-up batch's mark query gives the run's first push";
    EXPECT_EQ(game::freeLogic::getInstance().num, 200u) << "the join award's amount";
    auto& goals = FreeGoldData::getInstance();
    // The steps build on each other: the goals must be listed before they are claimed, and the
    // last refusal depends on goal 1 having been taken just before.
    run({
        {"the server gives the join award: a later mark push with bit 0",
         [&] { testpeer::giveJoinAward(connection(), economy->smallItems); },
         {"IMarkInfoInterface(1)", "IMarkInfoInterface(5004)", "IOpenService"},
         {},
         [&] {
             EXPECT_TRUE(marks.isEffective());
             // The count was 0 after login, so 1 means the award arrived as a further push and not
             // with the start-up batch.
             EXPECT_EQ(marks.updataNum(), 1);
         }},
        {"the goals are asked for",
         [] { game::FreeNetLogic::queryAward(); },
         {"IFreeGold"},
         {},
         [&] {
             EXPECT_EQ(goals.listData(), (std::vector<uint32_t>{1, 2}));
         }},
        {"a goal under way is refused and stays open",
         [] { game::FreeNetLogic::requstAward4(2); },
         {},
         refusal(5119, PeerOffers::NOT_REACHED),
         [&] {
             EXPECT_FALSE(goals.claiming(2)) << "its button is given back";
             // The goal is dereferenced without a check, which relies on the earlier query having
             // listed goals 1 and 2.
             EXPECT_NE(goals.getOne(2)->sState, game::FreeGoldVo::STATE_TAKEN);
         }},
        {"a reached goal is taken",
         [] { game::FreeNetLogic::requstAward4(1); },
         {"IFreeGold"},
         {},
         [&] {
             // A claim that succeeds must also clear the claiming flag, just as a refused one
             // does.
             EXPECT_FALSE(goals.claiming(1));
             EXPECT_EQ(goals.getOne(1)->sState, game::FreeGoldVo::STATE_TAKEN);
         }},
        {"taken again is refused",
         [] { game::FreeNetLogic::requstAward4(1); },
         {},
         refusal(5119, PeerOffers::ALL_TAKEN)},
    });
}

}  // namespace
