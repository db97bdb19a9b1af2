// The map object store and the timed deletion of removed objects, on the
// virtual clock and the frame juggler.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/configs/StageConstants.h"
#include "game/data/FreshStores.h"
#include "game/data/StoreTestSupport.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"

namespace {

using game::MapBuildReceiveVo;
using game::MapInfoData;
using game::UInt64;

// Every id made here has 3 as its second half, so an id that agrees in the first half alone, such
// as UInt64(1, 0), names a different object. Objects made without a kingdom and a cell all share
// cell (0, 0) of kingdom 1.
std::shared_ptr<MapBuildReceiveVo> object(uint32_t id, uint32_t kingdom = 1, uint32_t x = 0, uint32_t y = 0) {
    auto vo = std::make_shared<MapBuildReceiveVo>();
    vo->i64MapDataID = UInt64(id, 3);
    vo->sServerGroup = kingdom;
    vo->sPosX = x;
    vo->sPosY = y;
    return vo;
}
// The second half has to match the one object() uses, or lookups and removals would miss the
// objects added.
UInt64 id64(uint32_t id) {
    return UInt64(id, 3);
}
// The store removes by UInt64 but looks up by the id's text, which this builds.
std::string key(uint32_t id) {
    return id64(id).toString();
}

class MapInfoDataTest : public storetest::StoreTest {
protected:
    // The body runs after the members below are initialised, so the juggler already exists when it
    // is installed, and store is already bound. No test has yet added or removed an object at this
    // point.
    MapInfoDataTest() { engine::StageConstants::juggler = juggler; }
    ~MapInfoDataTest() override { engine::StageConstants::resetForTests(); }

    // Frames of `ms` each, the clock moving with them.
    void frames(int count, int64_t ms = 100) {
        // The clock moves before the juggler, so whatever runs in a frame reads the time at the
        // end of that frame. In the other order a deletion due at exactly 15000 ms would be seen
        // one frame late. The juggler counts in seconds: 100 ms is passed as 0.1.
        for (int i = 0; i < count; ++i) {
            rt::Clock::advanceMs(ms);
            juggler->advanceTime(static_cast<double>(ms) / 1000);
        }
    }
    // One single frame however long the wait, which shows that deletion depends on the time passed
    // and not on the number of frames.
    void frameAfter(int64_t ms) { frames(1, ms); }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    // Members are initialised in the order they are declared, so this has to stay above store,
    // whose reference is then taken after it.
    storetest::FreshStores<MapInfoData> fresh;
    MapInfoData& store = MapInfoData::getInstnace();
};

// The delay is 15000 ms: marked at 1000, object 1 is still held at 15999 and gone at 16000. Until
// then a lookup returns the same object with its mark set.
TEST_F(MapInfoDataTest, ARemovedObjectIsDeletedAtTheFirstFrameAfterItsDelay) {
    // Starting away from zero gives markTime a value that can be told from an unset one.
    frames(10);  // t = 1000
    store.add(object(1));
    store.add(object(2));
    store.remove(id64(1));
    ASSERT_TRUE(store.ticking());
    auto removed = store.getVoById64(key(1));
    ASSERT_NE(removed, nullptr) << "still there, marked";
    EXPECT_TRUE(removed->isReqGC);
    EXPECT_EQ(removed->markTime, 1000u);

    frameAfter(14999);
    EXPECT_EQ(store.getVoById64(key(1)), removed);
    frameAfter(1);
    EXPECT_EQ(store.getVoById64(key(1)), nullptr);
    EXPECT_NE(store.getVoById64(key(2)), nullptr);
    EXPECT_FALSE(store.ticking()) << "off the frame clock once nothing waits";
}

TEST_F(MapInfoDataTest, AnObjectPushedAgainBeforeItsDeletionStays) {
    store.add(object(1));
    store.remove(id64(1));
    frameAfter(10000);
    const auto back = object(1);
    // The update takes the object out of the waiting deletions at once, so the store stops ticking
    // without needing another frame.
    store.update(back);
    EXPECT_FALSE(store.ticking());
    // 300 frames of 100 ms are 30 s, far past the 15 s the cancelled deletion would have needed.
    frames(300);
    // The held object is now the one just pushed, not the marked one it replaced.
    EXPECT_EQ(store.getVoById64(key(1)), back);
    EXPECT_FALSE(back->isReqGC);
}

// Both objects were last removed at 10000, so both go at 25000. Counted from its first removal,
// object 1 would already have gone at 15000, and the check at 24999 would fail.
TEST_F(MapInfoDataTest, ASecondRemovalRestartsTheDelay) {
    store.add(object(1));
    store.add(object(2));
    store.remove(id64(1));
    frameAfter(10000);
    store.remove(id64(2));
    store.remove(id64(1));  // t = 10000: its delay starts again
    frameAfter(14999);
    EXPECT_NE(store.getVoById64(key(1)), nullptr);
    EXPECT_NE(store.getVoById64(key(2)), nullptr);
    frameAfter(1);
    EXPECT_EQ(store.getVoById64(key(1)), nullptr);
    EXPECT_EQ(store.getVoById64(key(2)), nullptr);
    EXPECT_FALSE(store.ticking());
}

TEST_F(MapInfoDataTest, TheDelayHoldsAcrossTheWrapOfTheMillisecondCounter) {
    // The clock starts 5000 ms below the largest signed 32-bit value, so the 15000 ms delay ends
    // 10000 ms beyond it. The elapsed time must come out right although the mark and the deletion
    // lie on different sides of that limit.
    rt::Clock::resetForTests(int64_t{0x7FFFFFFF} - 5000);
    store.add(object(1));
    store.remove(id64(1));
    frameAfter(14999);
    EXPECT_NE(store.getVoById64(key(1)), nullptr);
    frameAfter(1);
    EXPECT_EQ(store.getVoById64(key(1)), nullptr);
}

TEST_F(MapInfoDataTest, ImmediateRemovalAndIdsNotHeld) {
    store.add(object(1));
    store.add(object(2));
    store.remove(id64(2));
    store.remove(id64(1), true);
    store.remove(id64(2), true);  // awaiting deletion: deleted now too
    EXPECT_EQ(store.getVoById64(key(1)), nullptr);
    EXPECT_EQ(store.getVoById64(key(2)), nullptr);
    EXPECT_FALSE(store.ticking());

    // Removing an id that is not held must leave no waiting entry behind, whether delayed or
    // immediate; otherwise the store would start ticking for nothing.
    store.remove(id64(9));
    store.remove(id64(9), true);
    store.remove(UInt64(1, 0));  // the low half alone is another id
    EXPECT_FALSE(store.ticking());
}

// Both objects stand on cell (10, 20), one in kingdom 2 and one in kingdom 3, so only the kingdom
// tells them apart. Swapping the coordinates to (20, 10) finds nothing. A marked object is still
// returned when no other stands on its cell.
TEST_F(MapInfoDataTest, TheLookupByCellMatchesKingdomAndCellAndSeesMarkedObjects) {
    const auto city = object(1, 2, 10, 20);
    store.add(city);
    store.add(object(2, 3, 10, 20));
    store.remove(id64(1));
    EXPECT_EQ(store.getVoByPos(2, 10, 20), city);
    EXPECT_TRUE(store.getVoByPos(2, 10, 20)->isReqGC);
    EXPECT_EQ(store.getVoByPos(3, 10, 20)->i64MapDataID, id64(2));
    EXPECT_EQ(store.getVoByPos(2, 20, 10), nullptr);
    EXPECT_EQ(store.getVoByPos(4, 10, 20), nullptr);
}

// A monster killed and another spawned on its cell: a tap finds the new one, whatever order the
// two came in, while the dead one waits for its deletion.
TEST_F(MapInfoDataTest, TheLookupByCellFindsTheObjectThatTookTheCellBeforeOneLeavingIt) {
    // Both orders are tried because a lookup that simply took the first or the last match would
    // pass in one of them. The choice has to depend on the removal mark.
    for (bool leavingFirst : {true, false}) {
        SCOPED_TRACE(leavingFirst ? "the leaving object came first" : "the new object came first");
        const auto leaving = object(1, 2, 10, 20);
        const auto arrived = object(2, 2, 10, 20);
        store.add(leavingFirst ? leaving : arrived);
        store.add(leavingFirst ? arrived : leaving);
        store.remove(id64(1));
        EXPECT_EQ(store.getVoByPos(2, 10, 20), arrived);
        // Empties the store for the second pass, which adds the same two ids again.
        store.dataDispose();
    }
}

TEST_F(MapInfoDataTest, LogoutOrADroppedLayerLeavesNoObjectAndNoPendingDeletion) {
    for (bool logout : {true, false}) {
        SCOPED_TRACE(logout ? "logout" : "the object layer drops its cells");
        store.add(object(1, 1, 5, 5));
        store.add(object(2));
        store.remove(id64(1));
        // Both ways of emptying the store must also drop the waiting deletion of object 1, or the
        // store would go on ticking with nothing to delete.
        if (logout)
            storetest::logout();
        else
            store.dataDispose();
        EXPECT_EQ(store.getVoById64(key(1)), nullptr);
        EXPECT_EQ(store.getVoById64(key(2)), nullptr);
        EXPECT_EQ(store.getVoByPos(1, 5, 5), nullptr);
        EXPECT_FALSE(store.ticking());
    }
}

// With 15000 ms counted from each last removal, object 2 is due at 20000 and objects 1 and 3 at
// 25000. The frame at 20000 therefore has to delete 2 although 1 was marked before it.
TEST_F(MapInfoDataTest, DeletionsFollowEachObjectsLastRemovalWhateverTheOrderOfTheFirst) {
    // 1 is removed first and again later: its new delay must not hold back 2's deletion.
    for (uint32_t id : {1, 2, 3}) store.add(object(id));
    store.remove(id64(1));  // t = 0
    frameAfter(5000);
    store.remove(id64(2));  // t = 5000
    frameAfter(5000);
    store.remove(id64(1));  // t = 10000
    store.remove(id64(3));  // t = 10000
    frameAfter(10000);      // t = 20000
    EXPECT_EQ(store.getVoById64(key(2)), nullptr);
    EXPECT_NE(store.getVoById64(key(1)), nullptr);
    EXPECT_NE(store.getVoById64(key(3)), nullptr);
    // Object 1 was removed twice but waits only once, so the count is two: objects 1 and 3.
    EXPECT_EQ(store.pendingDeletions(), 2u);
    frameAfter(5000);  // t = 25000
    EXPECT_EQ(store.getVoById64(key(1)), nullptr);
    EXPECT_EQ(store.getVoById64(key(3)), nullptr);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_FALSE(store.ticking());
}

// Coordinates count from zero: on the 180 x 720 grid the last cell is (179, 719), while column 180
// and row 720 are already outside.
TEST_F(MapInfoDataTest, ObjectsOffTheGridAreRefusedWithFoldedLines) {
    rt::LogCapture log;
    const uint32_t columns = MapInfoData::GRID_COLUMNS, rows = MapInfoData::GRID_ROWS;
    EXPECT_TRUE(store.add(object(1, 1, columns - 1, rows - 1)));
    // Ids 100 to 399 are refused at columns 180 to 479. With the refused row below that makes 301
    // refusals: ten logged lines and 291 folded ones.
    for (uint32_t i = 0; i < 300; ++i) EXPECT_FALSE(store.add(object(100 + i, 1, columns + i, 0)));
    EXPECT_FALSE(store.add(object(2, 1, 0, rows)));
    EXPECT_EQ(store.size(), 1u);
    // Ten lines of the kind, then one count for the rest of the flood, once its second has passed.
    EXPECT_EQ(log.count("lies off the 180 x 720 grid"), 10u);
    EXPECT_EQ(log.count("(291 more lines like "), 0u) << "counted until the second has passed";
    rt::Clock::advanceMs(1000);
    // The count is written by this flush, and only because the clock has moved a full second
    // first.
    rt::flushFoldedLines();
    EXPECT_EQ(log.count("(291 more lines like "), 1u);
}

}  // namespace
