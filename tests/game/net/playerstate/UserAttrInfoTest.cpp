// The attribute pushes 5003 and the 64-bit player values 5099.

#include <gtest/gtest.h>

#include "PlayerStateFixture.h"
#include "game/data/UserAttrInfoType.h"

namespace {

using namespace playerstatetest;
using A = game::UserAttrInfoType;

// Hands encoded server frames to the client with receive, then compares the player record, the
// predicted resources, the recorded notifications and the log with what the frame should have
// left. The first suite sends index and value pairs, the second an action, a result and a list of
// 64-bit values. Incomes and upkeep are given per hour, and a test steps time with seconds to
// watch the prediction move. Tables whose rows touch the same fields put those fields and the
// recorded calls back before each frame, because one player serves the whole test.
class UserAttrInfoTest : public PlayerStateFixture {
protected:
    // A default record is enough here: the tests ask whether a VIP record exists, not what it
    // holds.
    void giveVipRecord() { game::VIPData::getInstance().addVipvo(game::VipVo{}); }
};

TEST_F(UserAttrInfoTest, IncomeAndCapacityRestartTheirResourceFromNow) {
    struct Case {
        const char* field;
        // A capacity of 0 marks a resource without a cap. The cash row uses it, so no capacity
        // entry is sent and its amount may grow on.
        uint32_t income, capacity;
    };
    const Case cases[] = {
        {"coins", A::MONEY_INCOME, A::MONEY_CAPACITY}, {"food", A::FOOD_INCOME, A::FOOD_CAPACITY},
        {"wood", A::WOOD_INCOME, A::WOOD_CAPACITY},    {"stone", A::STONE_INCOME, A::STONE_CAPACITY},
        {"mineral", A::MINE_INCOME, A::MINE_CAPACITY}, {"cash", A::VAS_INCOME, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        *player->amountByName(c.field) = 100;
        std::vector<std::pair<uint32_t, uint32_t>> entries = {{c.income, 7200}};  // 2 a second
        // The capacity goes in front of the income. 103 lies between the amounts after one and two
        // seconds, so the cap first bites in the second step.
        if (c.capacity) entries.insert(entries.begin(), {c.capacity, 103});
        receive(PeerFrames::userAttrs(entries));
        EXPECT_EQ(player->userAtts[c.income], 7200u);
        // Nothing is credited for time before the push; then it grows up to the cap.
        EXPECT_EQ(*player->amountByName(c.field), 100u);
        seconds(1);
        EXPECT_EQ(*player->amountByName(c.field), 102u);
        seconds(1);
        // Two seconds at 2 a second give 100 + 4 = 104, which a capped resource must cut to 103.
        EXPECT_EQ(*player->amountByName(c.field), c.capacity ? 103u : 104u);
    }
    // The top bar redraws by itself every second.
    EXPECT_TRUE(notified.calls.empty());
}

// The two values come in separate frames, so the capacity push has to find the income in what the
// earlier push stored. 3600 an hour is 1 a second: three seconds would give 13 without the cap,
// and a lost income would leave 10. Only 11 shows both at work.
TEST_F(UserAttrInfoTest, ACapacityAloneRestartsThePredictionWithTheIncomeAlreadyKnown) {
    player->food = 10;
    receive(PeerFrames::userAttrs({{A::FOOD_INCOME, 3600}}));
    receive(PeerFrames::userAttrs({{A::FOOD_CAPACITY, 11}}));
    seconds(3);
    EXPECT_EQ(player->food, 11u);
}

TEST_F(UserAttrInfoTest, OtherIndexesAreStoredAndSomeCopiedIntoThePlayerRecord) {
    // The indexes are far apart on purpose: 5000000 has to be stored as readily as 44, so the
    // store can't assume a small, dense range.
    receive(PeerFrames::userAttrs({{A::TRAIN_SPEED_ADD, 1500},
                                   {A::BUILD_SPEED_ADD, 2500},
                                   {A::USER_ATTR_TYPE_CUR_ENERGY, 8},
                                   {44, 1},
                                   {5000000, 9}}));
    EXPECT_EQ(player->trainArmyAdd, 1500u);
    EXPECT_EQ(player->buildSpeedAdd, 2500u);
    EXPECT_EQ(player->userAtts[A::USER_ATTR_TYPE_CUR_ENERGY], 8u);
    EXPECT_EQ(player->userAtts[44], 1u);
    EXPECT_EQ(player->userAtts[5000000], 9u);
    // A null recover object shows that none of these indexes started a prediction for a resource.
    for (const char* field : {"cash", "coins", "food", "wood", "stone", "mineral"})
        EXPECT_EQ(game::ResourceRecoverManager::getInstance().recoverObj(field), nullptr) << field;
    EXPECT_TRUE(notified.calls.empty());
}

TEST_F(UserAttrInfoTest, VipValuesFollowOnlyOnceTheVipRecordExists) {
    struct Case {
        uint32_t index;
        bool vipRecord;
        uint32_t vipEndTime, vipExp;
        // The order counts, since the whole list is compared: the end time notifies Itask before
        // IVip, the experience the other way round.
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {A::VIP_END_TIME, false, 0, 0, {}},
        {A::VIP_END_TIME, true, 900, 0, {"Itask", "IVip"}},
        {A::VIP_EXP, false, 0, 0, {}},
        {A::VIP_EXP, true, 0, 900, {"IVip", "Itask"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.vipRecord ? " with" : " without") + " a VIP record");
        // Drops the record a row before may have added; otherwise the rows without one would run
        // with it.
        game::VIPData::resetForTests();
        if (c.vipRecord) giveVipRecord();
        player->vipEndTime = player->vipExp = 0;
        notified.calls.clear();
        receive(PeerFrames::userAttrs({{c.index, 900}}));
        // The raw attribute is stored with or without a VIP record; the copy into the player's VIP
        // fields and the notifications depend on the record.
        EXPECT_EQ(player->userAtts[c.index], 900u);
        EXPECT_EQ(player->vipEndTime, c.vipEndTime);
        EXPECT_EQ(player->vipExp, c.vipExp);
        EXPECT_EQ(notified.calls, c.calls);
    }
}

TEST_F(UserAttrInfoTest, AnEmptyPushChangesNothingAndOneBeforeThePlayerIsRefused) {
    receive(PeerFrames::userAttrs({}));
    EXPECT_FALSE(player->userAtts.has(A::FOOD_INCOME));
    EXPECT_FALSE(log.contains("[ERROR]"));

    // Only CityData lets go of the record. The last check still reads it through the fixture's own
    // player, to see that the refused push didn't reach it.
    game::CityData::player.reset();
    receive(PeerFrames::userAttrs({{A::FOOD_INCOME, 5}}));
    EXPECT_TRUE(log.contains("[ERROR] attributes 5003 before the player record"));
    EXPECT_FALSE(player->userAtts.has(A::FOOD_INCOME));
}

// Two whole entries are sent under a count of 3, so reading fails at the third. The food income,
// complete and first in the frame, must still be absent: entries may not be stored while the rest
// of the frame is unread.
TEST_F(UserAttrInfoTest, ACountBeyondTheEntriesIsRefusedWhole) {
    Bytes frame = PeerFrames::userAttrs({{A::FOOD_INCOME, 5}, {A::WOOD_INCOME, 6}});
    frame[6] = 3;  // the count, now one more than the entries
    receive(frame);
    EXPECT_TRUE(log.contains("[ERROR] frame 5003 dropped"));
    EXPECT_FALSE(player->userAtts.has(A::FOOD_INCOME));
}

class UserAttrExtInfoTest : public PlayerStateFixture {};

TEST_F(UserAttrExtInfoTest, ScoreAndUpkeepByAction) {
    struct Case {
        const char* name;
        uint16_t action;
        std::vector<uint64_t> values;
        uint64_t score, armyUse;
        std::vector<std::string> calls;
    };
    // 7 * 2^32 + 3 = 30064771075. A reader that dropped the high word would give 3, so the score
    // checks cover both halves.
    const uint64_t big = (uint64_t{7} << 32) + 3;
    const Case cases[] = {
        {"score only", 1, {big}, big, 0, {}},
        {"score and upkeep", 1, {big, 3600}, big, 3600, {}},
        {"a third value is left unread", 1, {big, 3600, 99}, big, 3600, {}},
        {"score", 2, {big}, big, 0, {"IResource"}},
        {"upkeep", 3, {3600}, 0, 3600, {}},
        {"action points", 5, {12}, 0, 0, {}},
        {"unknown action", 9, {}, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With both values at zero before each row, an expected 0 means that the action left that
        // value alone.
        player->score = {};
        player->armyUse = {};
        notified.calls.clear();
        receive(PeerFrames::userAttrExt(c.action, 0, c.values));
        EXPECT_EQ(player->score.value(), c.score);
        EXPECT_EQ(player->armyUse.value(), c.armyUse);
        EXPECT_EQ(notified.calls, c.calls);
    }
    // Covers all rows at once: neither the unread third value nor the unknown action 9 counts as
    // an error.
    EXPECT_FALSE(log.contains("[ERROR]"));
}

TEST_F(UserAttrExtInfoTest, UpkeepRestartsTheFoodPredictionFromNow) {
    player->food = 100;
    receive(PeerFrames::userAttrs({{A::FOOD_CAPACITY, 100000}, {A::FOOD_INCOME, 10800}}));  // 3 a second
    receive(PeerFrames::userAttrExt(3, 0, {7200}));  // 2 a second eaten
    // Income 3 less upkeep 2 leaves 1 a second, so 100 becomes 102.
    seconds(2);
    EXPECT_EQ(player->food, 102u);
    // Upkeep above the income: the food falls, down to 0 at most.
    receive(PeerFrames::userAttrExt(1, 0, {5, 14400}));
    EXPECT_TRUE(player->foodCost);
    // The upkeep is now 14400 / 3600 = 4 a second against an income of 3, so the food loses 1 a
    // second, starting from the 102 already reached.
    seconds(1);
    EXPECT_EQ(player->food, 101u);
}

TEST_F(UserAttrExtInfoTest, TheHolyLandStateIsKeptAnnouncedAndShown) {
    receive(PeerFrames::userAttrExt(8, 0, {2}));
    EXPECT_EQ(game::CityData::holyLandState.value(), 2u);
    // Stops the test if the event is missing, because the next line reads the front of eventData.
    ASSERT_EQ(eventCount(game::EventType::HOLY_LAND_STATE), 1u);
    EXPECT_EQ(std::any_cast<game::UInt64>(eventData.front()).value(), 2u);
    EXPECT_EQ(toasts(), std::vector<std::string>{"War"});
}

TEST_F(UserAttrExtInfoTest, ABattleOutcomeOutsideTheTutorialOnlyShowsItsToast) {
    // The third value carries the outcome. 1 gives the first toast; 2^32, though not zero, gives
    // the second, because its low 32 bits are 0.
    receive(PeerFrames::userAttrExt(14, 0, {0, 0, 1}));
    receive(PeerFrames::userAttrExt(14, 0, {0, 0, (uint64_t{1} << 32)}));  // low word 0
    EXPECT_EQ(toasts(), (std::vector<std::string>{"胜利", "失败"}));
    EXPECT_EQ(eventCount(game::EventType::CHANGE_SCREEN_2_COUNTRY), 0u);
}

// The second argument is the result. With 4 instead of 0 the error dialog opens, and neither the
// score nor the notification that action 2 otherwise gives may follow.
TEST_F(UserAttrExtInfoTest, ARefusedResultShowsItsErrorAndStoresNothing) {
    receive(PeerFrames::userAttrExt(2, 4, {}));
    EXPECT_TRUE(game::ErrorAlert::isOpen());
    EXPECT_EQ(game::ErrorAlert::text(), "No values");
    EXPECT_EQ(player->score.value(), 0u);
    EXPECT_TRUE(notified.calls.empty());
}

TEST_F(UserAttrExtInfoTest, AnActionWithoutItsValuesIsRefused) {
    for (uint16_t action : {2, 3, 8, 14}) {
        SCOPED_TRACE(action);
        // The same error text is expected for each action, so a line left by the one before would
        // satisfy the check.
        log.clear();
        // The count claims the values, the frame ends before them.
        receive(PeerFrames::userAttrExt(
            action, 0, action == 14 ? std::vector<uint64_t>{1, 1} : std::vector<uint64_t>{}, 3));
        EXPECT_TRUE(log.contains("[ERROR] frame 5099 dropped"));
    }
    // Action 14 fails on its third value after two good ones; even then nothing may have been
    // shown or announced.
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(events.empty());
}

}  // namespace
