// The session readers fed with bodies built by the test peer's own encoder.

#include <gtest/gtest.h>

#include "SessionLoopback.h"
#include "game/core/playerstate/CityResourceInfo.h"
#include "game/core/playerstate/UserTmpData.h"
#include "game/core/session/CityTempInfo.h"
#include "game/core/session/KickReason.h"
#include "game/core/session/LoginEntranceServer.h"
#include "game/core/session/SystemInitCompleteReceive.h"
#include "game/interfaces/IResource.h"
#include "game/interfaces/IUserTmpData.h"
#include "peer/Wire.h"
#include "runtime/codec/DecodeError.h"

namespace {

using namespace sessiontest;
using testpeer::FrameWriter;

// The body of a server frame, positioned as a reader receives it.
rt::ByteArray bodyOf(const Bytes& frame) {
    // Skips the 16-bit length field and the 16-bit protocol id, as a reader gets only what follows
    // them. The frame must hold at least these four bytes, or the range would start past its end.
    return rt::ByteArray(std::vector<uint8_t>(frame.begin() + 4, frame.end()), rt::Endian::Little);
}

// Name and coins may be left out where a test needs only the id. The fields not set here keep the
// defaults of PeerCity.
testpeer::PeerCity city(uint32_t id, std::string name = {}, uint32_t coins = 0) {
    testpeer::PeerCity c;
    c.cityId = id;
    c.cityName = std::move(name);
    c.coins = coins;
    return c;
}

// The body is a named local because the reader consumes it by reference. An exception from the
// reader passes straight through, which the refusal test relies on.
void feed(game::ReceiveAction& reader, const Bytes& frame) {
    auto body = bodyOf(frame);
    reader.processor(body);
}

// Counts the calls the interface manager makes, one counter for each interface, so a test can tell
// which kind of news went out and how often.
struct Observer : game::IResource, game::IUserTmpData {
    int resources = 0, tmpData = 0;
    void updateResource() override { ++resources; }
    void updateUserTmpData() override { ++tmpData; }
};

class SessionReadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetClientState();
        // Must follow the reset, since that also resets the interface manager. The manager is
        // given the address of a member, so the observer has to outlive its registration.
        game::InterFaceManager::getInstance().add(&observer);
    }
    void TearDown() override {
        // Runs while the observer still exists, so the manager is reset before that address goes
        // stale. The reset also creates a new dispatcher and language table, which is why both are
        // released after it and not before.
        resetClientState();
        engine::Pools::eventDispatcher.reset();
        engine::Pools::language.reset();
    }
    Observer observer;
    rt::LogCapture log;
};

TEST_F(SessionReadersTest, TheCityListReplacesThePlayerRecordAndKeepsTheCitiesInOrder) {
    // Holding the old record here keeps its memory in use, so the new one cannot land at the same
    // address and spoil the pointer comparison below.
    auto old = std::make_shared<game::PlayerVo>();
    old->cash = 99;
    game::CityData::player = old;
    testpeer::PeerAccount account;
    account.playerId = 42;
    account.cities = {city(5, "North"), city(9, "South", 300)};
    game::CityTempInfoReceive reader;
    feed(reader, PeerFrames::cityList(account));

    ASSERT_TRUE(game::CityData::player);
    EXPECT_NE(game::CityData::player, old);
    EXPECT_EQ(game::CityData::player->id, 42u);
    // The 99 of the old record must not carry over: the reader builds a new record and does not
    // refill the old one.
    EXPECT_EQ(game::CityData::player->cash, 0u);
    ASSERT_EQ(game::CityData::cityDataCopy.size(), 2u);
    EXPECT_EQ(game::CityData::cityDataCopy[0].cityName, "North");
    EXPECT_EQ(game::CityData::cityDataCopy[1].cityId, 9u);
    EXPECT_EQ(game::CityData::cityDataCopy[1].coins, 300u);
    // Compares addresses: the lookup returns a pointer into the list itself, not to a copy. Id 6
    // lies between the two known ids and must give null, not a neighbour.
    EXPECT_EQ(game::CityData::getCityDataCopyForId(9), &game::CityData::cityDataCopy[1]);
    EXPECT_EQ(game::CityData::getCityDataCopyForId(6), nullptr);
    EXPECT_TRUE(log.contains("[ERROR] ")) << "no city can be chosen, so the road ends in the error dialog";
}

TEST_F(SessionReadersTest, AnEmptyCityListStillReplacesThePlayerRecord) {
    game::CityData::player = std::make_shared<game::PlayerVo>();
    game::CityData::player->id = 3;
    // No cities are added, so the encoded list counts zero. The player id still has to change from
    // 3 to 8.
    testpeer::PeerAccount account;
    account.playerId = 8;
    game::CityTempInfoReceive reader;
    feed(reader, PeerFrames::cityList(account));
    EXPECT_EQ(game::CityData::player->id, 8u);
    EXPECT_TRUE(game::CityData::cityDataCopy.empty());
    EXPECT_FALSE(log.contains("[ERROR] ")) << "an empty list shows nothing";
}

// A reader that refuses its body leaves every state it would have changed as it was.
TEST_F(SessionReadersTest, ShortBodiesAreRefusedBeforeAnyStateChanges) {
    testpeer::PeerAccount twoCities;
    twoCities.cities = {city(1), city(2)};
    Bytes cityList = PeerFrames::cityList(twoCities);
    // The first summary stays whole, so a reader that stored cities as it went would already have
    // changed state when the second one failed. The length field keeps its old value, which does
    // not matter because bodyOf drops it.
    cityList.resize(cityList.size() - 1);  // the second summary one byte short

    struct Case {
        const char* name;
        // A factory and not a reader, so that the table stays copyable and each round starts with
        // a reader that has parsed nothing.
        std::function<std::unique_ptr<game::ReceiveAction>()> reader;
        Bytes frame;
    };
    // Each row breaks one rule of its layout. Counts are checked against the bytes that follow:
    // the resource body announces 2 entries and carries one, the last user record announces 3
    // values and carries two. 0xFFFFFFFF is -1 when read as a signed count. The port is a 32-bit
    // field, so 70000 can arrive, and cutting it to 16 bits would quietly give 4464.
    const std::vector<Case> cases = {
        {"entrance reply without its port",
         [] { return std::make_unique<game::LoginEntranceServerReceive>(); },
         FrameWriter(101).u32(1).fixedStr("10.0.0.1", 16).bytes()},
        {"entrance reply naming port 0", [] { return std::make_unique<game::LoginEntranceServerReceive>(); },
         PeerFrames::entranceReply(1, "10.0.0.1", 0)},
        {"entrance reply naming a port above 65535",
         [] { return std::make_unique<game::LoginEntranceServerReceive>(); },
         PeerFrames::entranceReply(1, "10.0.0.1", 70000)},
        {"entrance reply naming no host", [] { return std::make_unique<game::LoginEntranceServerReceive>(); },
         PeerFrames::entranceReply(1, "", 7000)},
        {"city list one byte short", [] { return std::make_unique<game::CityTempInfoReceive>(); }, cityList},
        {"city list counting more cities than bytes",
         [] { return std::make_unique<game::CityTempInfoReceive>(); },
         FrameWriter(1003).u32(1).u32(500).bytes()},
        {"kick without its address", [] { return std::make_unique<game::KickReasonReceive>(); },
         FrameWriter(5005).u32(1).u32(0).u32(0).bytes()},
        {"server time cut short", [] { return std::make_unique<game::SystemInitCompleteReceive>(); },
         FrameWriter(5001).u16(1).u16(0).u32(5).bytes()},
        {"resources counting more entries than bytes",
         [] { return std::make_unique<game::CityResourceInfoReceive>(); },
         FrameWriter(5004).u32(2).u32(0).u32(2).u32(998).u32(7).u32(0).bytes()},
        {"user data with a negative count", [] { return std::make_unique<game::UserTmpDataReceive>(); },
         FrameWriter(5007).u16(2).u16(0).u32(7).u32(1).u32(0xFFFFFFFF).bytes()},
        {"user data counting more values than bytes",
         [] { return std::make_unique<game::UserTmpDataReceive>(); },
         FrameWriter(5007).u16(2).u16(0).u32(7).u32(1).u32(3).u32(1).u32(2).bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts clean, so state changed by one case cannot be blamed on the next. The
        // reset empties the set-up's work too, hence the observer is added again.
        resetClientState();
        game::InterFaceManager::getInstance().add(&observer);
        auto player = std::make_shared<game::PlayerVo>();
        player->cash = 11;
        game::CityData::player = player;
        auto reader = c.reader();
        EXPECT_THROW(feed(*reader, c.frame), rt::DecodeError);
        // Checks that the record is still the same object, and the lines below that its contents
        // are untouched. A reader that swapped the record and then failed would be caught here.
        EXPECT_EQ(game::CityData::player, player);
        EXPECT_EQ(player->cash, 11u);
        EXPECT_TRUE(player->userTmpData.empty());
        // The remaining checks cover the state of all the readers in the table, so every case runs
        // through them although each reader could only have changed its own part.
        EXPECT_TRUE(engine::GameConfig::GAME_SERVER_IP.empty());
        EXPECT_FALSE(game::LoginData::getInstance().kicking);
        EXPECT_FALSE(game::HeartBeat::getInstance().synchronised());
        EXPECT_FALSE(game::CommonNet::GAME_SOCKET);
        // The counters are not cleared between rounds, so this sum covers all the cases run so
        // far.
        EXPECT_EQ(observer.resources + observer.tmpData, 0);
    }
}

TEST_F(SessionReadersTest, ResourceAmountsAreAppliedForUpdatesAndQueriesOnly) {
    game::CityData::player = std::make_shared<game::PlayerVo>();
    game::CityResourceInfoReceive reader;
    auto amounts = [](uint32_t action) {
        // The last: no such resource, stored nowhere, still told.
        return PeerFrames::resources(action, {{998, 120, 1000}, {106, 75, 1000}, {500, 1, 1000}});
    };
    // Action 3 goes first, while cash is still 0. After the accepted action, a wrongly applied
    // amount would look the same as the one already stored.
    feed(reader, amounts(3));
    EXPECT_EQ(game::CityData::player->cash, 0u);
    EXPECT_EQ(observer.resources, 0);

    // The same entries under action 2 are applied: 998 goes to cash and 106 to mineral.
    feed(reader, amounts(2));
    EXPECT_EQ(game::CityData::player->cash, 120u);
    EXPECT_EQ(game::CityData::player->mineral, 75u);
    // One call for each entry, not one for the frame: two stored amounts and the unknown 500 make
    // three.
    EXPECT_EQ(observer.resources, 3);
}

TEST_F(SessionReadersTest, UserDataIsStoredUnderItsIdOrItsFirstValue) {
    game::CityData::player = std::make_shared<game::PlayerVo>();
    game::UserTmpDataReceive reader;
    // Writes the id, the end flag and a count taken from the values themselves, so these records
    // are well formed. The malformed counts are left to the refusal test.
    auto record = [](uint32_t id, uint32_t endFlag, std::vector<uint32_t> values) {
        FrameWriter frame(5007);
        frame.u16(2).u16(0).u32(id).u32(endFlag).u32(static_cast<uint32_t>(values.size()));
        for (auto v : values) frame.u32(v);
        return frame.bytes();
    };
    // Refers into the record created above. The reader changes that record in place, so the
    // reference shows each result without a new lookup.
    auto& stored = game::CityData::player->userTmpData;

    // With id 0 the first value becomes the key: {7, 1, 2} is stored as {1, 2} under 7. The end
    // flag is 0, so the observer is not told yet.
    feed(reader, record(0, 0, {7, 1, 2}));
    EXPECT_EQ(stored.at(7), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(observer.tmpData, 0);

    // A nonzero id is the key itself, and the new list replaces {1, 2} instead of being added to
    // it. The values are signed, so 0xFFFFFFFF is stored as -1. The end flag is set, which brings
    // the one call.
    feed(reader, record(7, 1, {0xFFFFFFFF}));
    EXPECT_EQ(stored.at(7), (std::vector<int32_t>{-1}));
    EXPECT_EQ(observer.tmpData, 1);

    feed(reader, record(0, 1, {}));  // nothing to key it by
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_TRUE(log.contains("[ERROR] "));
}

TEST_F(SessionReadersTest, TheSystemReplySetsTheServerClockOnlyForTheTimeAction) {
    game::SystemInitCompleteReceive reader;
    // Taken before any reply. The comparison further down holds only if the clock is not moved
    // between the two readings.
    const int64_t deviceTime = game::HeartBeat::getInstance().systemDate();
    feed(reader, PeerFrames::systemReply(2, 0));
    EXPECT_FALSE(game::HeartBeat::getInstance().synchronised());

    // The time action with result 7 is a refusal: its time value 5 must be ignored, and the dialog
    // shows the text filed under protocol5001, result7.
    feed(reader, FrameWriter(5001).u16(1).u16(7).u64(5).bytes());
    EXPECT_FALSE(game::HeartBeat::getInstance().synchronised());
    EXPECT_EQ(game::HeartBeat::getInstance().systemDate(), deviceTime);
    EXPECT_TRUE(game::ErrorAlert::isOpen());
    EXPECT_EQ(game::ErrorAlert::text(), "Clock refused");

    feed(reader, PeerFrames::serverTime(1767225600123));
    EXPECT_EQ(game::HeartBeat::getInstance().systemDate(), 1767225600123);
    // The server time is a starting point that runs on with the clock: 1767225600123 plus 1500
    // gives 1767225601623.
    rt::Clock::advanceMs(1500);
    EXPECT_EQ(game::HeartBeat::getInstance().systemDate(), 1767225601623);
}

}  // namespace
