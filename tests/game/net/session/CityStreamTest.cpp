// The building pages of the city stream, written into the city's slots.

#include <gtest/gtest.h>

#include "SessionLoopback.h"
#include "game/module/city/logic/CityNetLogic.h"
#include "runtime/codec/DecodeError.h"

namespace {

using namespace sessiontest;
using testpeer::PeerBuilding;

// Gives pages of the city stream straight to the city logic, without a connection, and checks the
// slots and events that follow. feed splits a frame into its result and its body. Slot updates are
// gathered in updatedSlots and the other events in bus, both through the shared event dispatcher,
// so listeners are added after the client state is reset and dropped before the dispatcher goes.
class CityStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetClientState();
        bus = std::make_unique<BusRecorder>();
        updates.push_back(engine::Pools::eventDispatcher->addEventListener(
            game::EventType::CITY_BUILD_UPDATE_INFO,
            [this](rt::Event& e) { updatedSlots.push_back(*e.dataAs<uint32_t>()); }));
    }
    void TearDown() override {
        updates.clear();
        bus.reset();
        resetClientState();
        engine::Pools::eventDispatcher.reset();
        engine::Pools::language.reset();
    }
    // Hands a 5081 frame's bytes behind its action and result to the city logic.
    void feed(const Bytes& frame) {
        // The result sits in bytes 6 and 7, low byte first, and the body starts at byte 8: result
        // 16 arrives as 16, 0.
        rt::ByteArray body(std::vector<uint8_t>(frame.begin() + 8, frame.end()), rt::Endian::Little);
        uint16_t result = static_cast<uint16_t>(frame[6] | (frame[7] << 8));
        game::CityNetLogic::getInstance().setBuildInfo(result, body);
    }
    const std::vector<game::BuildDataVo>& slots() const { return game::CityData::cityDataFull->buildData; }

    std::unique_ptr<BusRecorder> bus;
    std::vector<rt::ScopedListener> updates;
    std::vector<uint32_t> updatedSlots;
};

TEST_F(CityStreamTest, APageFillsNewSlotsAndUpdatesKnownOnes) {
    // The second id is 2^32 + 2 = 4294967298, which would shrink to 2 if its high word were lost.
    feed(PeerFrames::buildingPage({{1001, 1, 3, 0, 0}, {0x100000002, 19, 2, 5, 2}}));
    ASSERT_EQ(slots().size(), 2u);
    EXPECT_EQ(slots()[1].id.toString(), "4294967298");
    EXPECT_EQ(slots()[1].status, 2u);
    // Filling a new slot raises no update event; a later page for the same slot does.
    EXPECT_TRUE(updatedSlots.empty());

    // The upgrade of slot 5 has ended: its last work stays in oldStatus.
    feed(PeerFrames::buildingPage({{0x100000002, 19, 3, 5, 0}}));
    ASSERT_EQ(slots().size(), 2u);
    EXPECT_EQ(slots()[1].level, 3u);
    EXPECT_EQ(slots()[1].status, 0u);
    EXPECT_EQ(slots()[1].oldStatus, 2u);
    EXPECT_EQ(updatedSlots, (std::vector<uint32_t>{5}));

    // A slot at rest keeps the last work it had.
    feed(PeerFrames::buildingPage({{0x100000002, 19, 3, 5, 0}}));
    EXPECT_EQ(slots()[1].oldStatus, 2u);
}

TEST_F(CityStreamTest, APageShorterThanItsCountChangesNothing) {
    feed(PeerFrames::buildingPage({{1001, 1, 3, 0, 0}}));
    Bytes page = PeerFrames::buildingPage({{1001, 1, 9, 0, 0}, {1002, 2, 1, 1, 0}});
    // Only the last byte is missing, so the first building, now level 9, is complete. Its slot
    // must still show level 3: nothing may be written before the whole page has been read.
    page.resize(page.size() - 1);
    EXPECT_THROW(feed(page), rt::DecodeError);
    ASSERT_EQ(slots().size(), 1u);
    EXPECT_EQ(slots()[0].level, 3u);
}

TEST_F(CityStreamTest, OnlyTheEndResultRaisesCityInitComplete) {
    for (uint16_t result : {0, 2, 3, 16}) feed(testpeer::FrameWriter(5081).u16(1).u16(result).bytes());
    EXPECT_EQ(bus->count(game::EventType::CITY_INIT_COMPLETE), 0u);
    feed(PeerFrames::buildingEnd());
    EXPECT_EQ(bus->count(game::EventType::CITY_INIT_COMPLETE), 1u);
}

}  // namespace
