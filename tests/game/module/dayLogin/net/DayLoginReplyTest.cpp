// What the 5014 answers leave in the sign-in store and whom they tell:
// the views hear only of results 0 and 3, a refused claim changes nothing,
// and a milestone entry of no milestone day is dropped.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/interfaces/IDayLogin.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/dayLogin/net/DayLogin.h"
#include "game/net/support/MessageRows.h"
#include "runtime/codec/ByteArray.h"

namespace {

using game::DayLoginData;

// One entry of an answer in wire order: type (1 cycle, 2 milestone), state, day.
struct Entry {
    uint16_t type = 0, state = 0;
    uint32_t day = 0;
};

// Encodes a whole 5014 answer and hands it to the real receiver, so each test covers the decoding,
// the store's update and the telling of the views together. The action is 1 for the sign-in list
// and 2 for a claim; kind says which sort of entry was claimed.
void answer(uint16_t action, uint16_t result, uint32_t totalDays, uint16_t kind,
            const std::vector<Entry>& entries) {
    game::DayLoginReceveVo vo;
    vo.totalDay = totalDays;
    vo.sData1 = kind;
    for (const Entry& e : entries) vo.stData.push_back({e.type, e.state, e.day});
    // The count is taken from the list, so it always agrees with the entries that follow it on the
    // wire.
    vo.sCount = static_cast<uint32_t>(vo.stData.size());
    rt::ByteArray bytes(nettest::replyOf(action, result, vo), rt::Endian::Little);
    game::DayLoginReceive().processor(bytes);
}

// The fixture is itself a sign-in view: it registers as an IDayLogin listener and counts its
// calls, which shows whether an answer was passed on.
class DayLoginReplyTest : public storetest::StoreTest, public game::IDayLogin {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        game::DayLoginLogic::resetForTests();
        DayLoginData::getInstance().dataDispose();
        // The milestone days come from these rows. Without them an entry for day 7, 15 or 30 would
        // match no milestone and be dropped like the one for day 9.
        for (uint32_t day : {7u, 15u, 30u}) {
            game::SignPrizeDayCfgVo row;
            row.id = day;
            row.dayId = day;
            row.type = 2;
            store->signPrizeDay.add(day, row);
        }
        game::InterFaceManager::getInstance().add(this);
    }
    void TearDown() override {
        // Taken out of the listeners first, since the manager was given a plain pointer to this
        // fixture.
        game::InterFaceManager::getInstance().remove(this);
        DayLoginData::getInstance().dataDispose();
        game::DayLoginLogic::resetForTests();
        StoreTest::TearDown();
    }
    void updateDayLogin() override { ++told; }
    int told = 0;
};

TEST_F(DayLoginReplyTest, TheViewsHearOnlyOfTheLastFrameOfAnAnswer) {
    struct Case {
        uint16_t result;
        bool told;
    };
    for (const Case& c : {Case{0, true}, Case{2, false}, Case{3, true}}) {
        told = 0;
        answer(1, c.result, 4, 0, {{1, 2, 4}});
        EXPECT_EQ(told, c.told ? 1 : 0) << c.result;
        // The data is stored for result 2 as well; only the telling waits for a closing frame.
        EXPECT_EQ(DayLoginData::getInstance().totalDay, 4u) << c.result;
    }
}

TEST_F(DayLoginReplyTest, MilestoneEntriesTakeThePlaceOfTheirDayAndOthersAreDropped) {
    DayLoginData& signIn = DayLoginData::getInstance();
    // Each entry is type, state, day. Days 7 and 15 go to their own places, while the two cycle
    // entries share dayData7, so day 3 overwrites day 2.
    answer(1, 0, 16, 0, {{2, 3, 7}, {2, 2, 15}, {2, 1, 9}, {1, 2, 2}, {1, 2, 3}});
    ASSERT_TRUE(signIn.dayDataUp7 && signIn.dayData15);
    EXPECT_EQ(signIn.dayDataUp7->state, 3u);
    EXPECT_EQ(signIn.dayData15->state, 2u);
    EXPECT_FALSE(signIn.dayData30) << "day 9 is no milestone day";
    ASSERT_TRUE(signIn.dayData7);
    EXPECT_EQ(signIn.dayData7->dayCount, 3u) << "the last cycle entry stays";
}

TEST_F(DayLoginReplyTest, ARefusedClaimLeavesTheEntryClaimableAndTellsNobody) {
    DayLoginData& signIn = DayLoginData::getInstance();
    answer(1, 0, 16, 0, {{1, 2, 3}, {2, 2, 15}});
    told = 0;
    // A claim's answer names only the kind, not the day. The day asked for is kept in
    // receiveCount, and this is how the answer finds milestone 15.
    signIn.receiveCount = 15;
    answer(2, 4, 16, 2, {});
    EXPECT_EQ(signIn.dayData15->state, DayLoginData::RECEIVE_STATE);
    EXPECT_EQ(told, 0);
    answer(2, 0, 16, 2, {});
    EXPECT_EQ(signIn.dayData15->state, DayLoginData::HAS_RECEIVE_STATE)
        << "the milestone of the day remembered";
    // The accepted milestone claim must not touch the cycle's entry, which is still claimable.
    EXPECT_EQ(signIn.dayData7->state, DayLoginData::RECEIVE_STATE);
    // Kind 1 marks the cycle's entry claimed, although receiveCount still holds 15: there is just
    // one cycle entry, so no day is needed.
    answer(2, 0, 16, 1, {});
    EXPECT_EQ(signIn.dayData7->state, DayLoginData::HAS_RECEIVE_STATE);
    // One call for each of the two accepted claims; the count was set to zero after the first
    // answer, and the refusal added nothing.
    EXPECT_EQ(told, 2);
}

TEST_F(DayLoginReplyTest, TheLogoutLeavesNoEntryForTheNextAccount) {
    answer(1, 0, 16, 0, {{1, 2, 3}, {2, 2, 15}});
    DayLoginData::getInstance().dataDispose();
    const DayLoginData& signIn = DayLoginData::getInstance();
    EXPECT_FALSE(signIn.dayData7 || signIn.dayData15);
    EXPECT_EQ(signIn.totalDay, 0u);
}

}  // namespace
