// The server marks as the mark push leaves them: the bit tests of mark 1,
// records of one id kept in place, the run's counter across a logout, and
// the gift limit of mark 5004.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/datas/MarkInfoLogic.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMarkInfoInterface.h"
#include "game/module/buy/logic/GiveGiftLogic.h"
#include "game/module/markInfo/net/MarkInfo.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"

namespace {

using game::MarkInfoLogic;
using nettest::WireBytes;

// Encodes marks as raw 5006 pushes, runs them through the real receiver and then reads what the
// shared stores answer. MarkInfoLogic takes in the records, GiveGiftLogic answers from the marks
// held there, and the fixture stands in as a listener that notes the ids it is told of. The mark
// store is one shared instance, so it is reset before and after a test; within one test the pushes
// build on each other.
struct Mark {
    uint32_t id = 0;
    uint64_t data = 0;
};

// A 5006 push of those marks, each of type 7 and end time 99.
void push(const std::vector<Mark>& marks) {
    WireBytes body;
    body.u32(1001).u32(static_cast<uint32_t>(marks.size()));
    // The value travels as two 32-bit halves, low half first: 0xE1 shifted up by 32 goes out as 0
    // followed by 0xE1.
    for (const Mark& m : marks) body.u32(7).u32(m.id).u32(99).u64(uint32_t(m.data), uint32_t(m.data >> 32));
    rt::ByteArray bytes(body.bytes(), rt::Endian::Little);
    game::MarkInfoReceive().processor(bytes);
}

class MarkInfoStoreTest : public ::testing::Test, public game::IMarkInfoInterface {
protected:
    void SetUp() override {
        MarkInfoLogic::resetForTests();
        game::InterFaceManager::getInstance().add(this);
    }
    void TearDown() override {
        // The manager was given a pointer to this fixture, which gtest destroys after the test.
        // Left registered, it would be called by the next test's push.
        game::InterFaceManager::getInstance().remove(this);
        MarkInfoLogic::resetForTests();
    }
    void updateupdateMarkInfo(uint32_t idMask) override { heard.push_back(idMask); }
    std::vector<uint32_t> heard;
};

TEST_F(MarkInfoStoreTest, TheFourFreeGoldBitsAreTestedOnTheLowWord) {
    struct Case {
        uint64_t data;
        bool bit0, bit5, bit6, bit7;
    };
    const Case cases[] = {
        {0xE1, true, true, true, true},
        {0x61, true, true, true, false},
        {0xE0, false, true, true, true},
        {0x01, true, false, false, false},
        {0xE1ull << 32, false, false, false, false},  // bits at 32 and above play no part
    };
    const MarkInfoLogic& marks = MarkInfoLogic::getStance();
    // This has to come before the loop, since from the first push on a mark 1 stays in the store.
    EXPECT_FALSE(marks.isEffective() || marks.isEffective2() || marks.isEffective3() || marks.isEffective4())
        << "no mark 1: nothing taken";
    for (const Case& c : cases) {
        // The same id is pushed in each round, so the new value replaces the last one and no bits
        // carry over between cases.
        push({{1, c.data}});
        EXPECT_EQ(marks.isEffective(), c.bit0) << std::hex << c.data;
        EXPECT_EQ(marks.isEffective2(), c.bit5) << std::hex << c.data;
        EXPECT_EQ(marks.isEffective3(), c.bit6) << std::hex << c.data;
        EXPECT_EQ(marks.isEffective4(), c.bit7) << std::hex << c.data;
        // All four bits are needed: 0x61 has bits 0, 5 and 6 but lacks bit 7, so the answer is
        // false.
        EXPECT_EQ(marks.allFreeGoldTaken(), c.bit0 && c.bit5 && c.bit6 && c.bit7) << std::hex << c.data;
    }
}

TEST_F(MarkInfoStoreTest, ARecordOfAHeldIdReplacesItInPlaceAndEachIsHeardOf) {
    // Three records with two ids: the third finds 5003 already held and overwrites it, so the list
    // ends with two entries.
    push({{5003, 1}, {1, 0x01}, {5003, 2}});
    const auto& list = MarkInfoLogic::getStance().listMark();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->idMask, 5003u) << "the second record at the place of the first";
    EXPECT_EQ(list[0]->i64MaskData.value(), 2u);
    EXPECT_EQ(list[0]->unMaskType, 7u);
    EXPECT_EQ(list[0]->unEndTime, 99u);
    EXPECT_EQ(list[1]->idMask, 1u);
    // Listeners are told once per record, not once per id, so 5003 is heard twice, in the order of
    // the push.
    EXPECT_EQ(heard, (std::vector<uint32_t>{5003, 1, 5003}));
    EXPECT_FALSE(MarkInfoLogic::getStance().getDataByid(42));
}

TEST_F(MarkInfoStoreTest, TheLogoutEmptiesTheMarksButTheRunKeepsCountingItsPushes) {
    MarkInfoLogic& marks = MarkInfoLogic::getStance();
    // The counter stands at -1 until a push arrives, which makes the first push number 0.
    EXPECT_EQ(marks.updataNum(), -1);
    push({{1, 0x01}});
    EXPECT_EQ(marks.updataNum(), 0) << "the run's first push";
    push({});
    EXPECT_EQ(marks.updataNum(), 1) << "an empty push only counts";
    // The logout drops the marks but not the counter, so the next push becomes 2 and not 0.
    marks.dataDispose();
    EXPECT_TRUE(marks.listMark().empty());
    EXPECT_FALSE(marks.isEffective()) << "another account waits for its own marks";
    push({{1, 0x01}});
    EXPECT_EQ(marks.updataNum(), 2) << "the next login's first push is a later one of the run";
}

TEST_F(MarkInfoStoreTest, GiftsMayBeBoughtBelowTheLimitOfMark5004) {
    const game::GiveGiftLogic& gifts = game::GiveGiftLogic::getInstance();
    EXPECT_TRUE(gifts.openGiftMaxMode()) << "no mark: no limit";
    EXPECT_FALSE(gifts.openGiftMode()) << "no mark 5003: gifts closed";
    struct Case {
        uint64_t count;
        bool allowed;
    };
    // 9999 is the last count still allowed. The closing 0 comes after a refusal to show that the
    // answer follows the latest push and does not stay closed.
    for (const Case& c : {Case{9999, true}, Case{10000, false}, Case{0, true}}) {
        push({{5004, c.count}});
        EXPECT_EQ(gifts.openGiftMaxMode(), c.allowed) << c.count;
    }
    push({{5003, 1}});
    EXPECT_TRUE(gifts.openGiftMode());
}

TEST_F(MarkInfoStoreTest, APushShorterThanItsCountIsRefusedWhole) {
    WireBytes body;
    // The count promises two records but one follows. Reading the second runs out of bytes and
    // throws, and by then neither the complete first record nor the counter may have changed.
    body.u32(1001).u32(2).u32(7).u32(1).u32(99).u64(1, 0);
    rt::ByteArray bytes(body.bytes(), rt::Endian::Little);
    EXPECT_THROW(game::MarkInfoReceive().processor(bytes), rt::DecodeError);
    EXPECT_TRUE(MarkInfoLogic::getStance().listMark().empty());
    EXPECT_EQ(MarkInfoLogic::getStance().updataNum(), -1);
}

}  // namespace
