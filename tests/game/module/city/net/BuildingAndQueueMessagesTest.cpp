// The building (5081) and job (5082) messages: the requests byte for byte,
// and the replies handed to the city logic with their store changes, events,
// toasts, locks and notifications.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/core/ErrorAlert.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/interfaces/ICureRepair.h"
#include "game/interfaces/ITimeQueue.h"
#include "game/interfaces/IWallCureRepair.h"
#include "game/module/city/logic/CityNetLogic.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/SessionState.h"
#include "peer/PeerFrames.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/events/EventDispatcher.h"

namespace {

using nettest::Bytes;
using nettest::WireBytes;
using testpeer::PeerBuilding;
using testpeer::PeerFrames;
using Queue = testpeer::PeerFrames::Queue;

// Every observer the two readers tell, in one log.
class Observers : public game::ITimeQueue, public game::ICureRepair, public game::IWallCureRepair {
public:
    void updateTimeQueue() override { calls.push_back("ITimeQueue"); }
    void update(int32_t type) override { calls.push_back("ICureRepair" + std::to_string(type)); }
    void updateWall(int32_t type) override { calls.push_back("IWallCureRepair" + std::to_string(type)); }
    // One list for all three interfaces, so that a test can check the order between them and not
    // just that each was told.
    std::vector<std::string> calls;
};

// Feeds server frames to the reader and compares what comes out: the city and job stores, the bus
// events in events, the observer calls in observers.calls, and the toasts, locks and log lines.
class BuildingAndQueueMessagesTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        nettest::resetSessionState();
        engine::ButtonCoolDownManager::resetForTests();
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        // The manager is given the address of a member of this fixture, so TearDown has to take it
        // out again before the fixture is destroyed.
        game::InterFaceManager::getInstance().add(&observers);
        for (const std::string& type :
             {game::EventType::CITY_BUILD_UPDATE_INFO, game::EventType::CITY_INIT_COMPLETE,
              game::EventType::MAIN_TIME_QUEUE_UPDATE, game::EventType::TASK_TIME_QUEUE_UPDATE,
              game::EventType::CURE_ARMY_COMPLETE, game::EventType::CURE_WALL_COMPLETE})
            listeners.push_back(engine::Pools::eventDispatcher->addEventListener(type, [this](rt::Event& e) {
                // An event that carries a slot number is logged with it, as in
                // "cityBuildUpdateInfo(30)"; one without such data is logged by its type alone.
                const auto* slot = e.dataAs<uint32_t>();
                events.push_back(slot ? e.type() + "(" + std::to_string(*slot) + ")" : e.type());
            }));
        auto city = std::make_shared<game::CityDataFull>();
        // Three slots, as id, type, level and index: the city hall at slot 1, a building of type
        // 17 at slot 30, and an empty slot 40 whose id and type are 0.
        for (auto [id, type, level, index] :
             {std::tuple{101u, 1u, 3u, 1u}, {102u, 17u, 1u, 30u}, {0u, 0u, 1u, 40u}}) {
            game::BuildDataVo slot;
            slot.id = game::UInt64(id, 0);
            slot.type = type;
            slot.level = level;
            slot.index = index;
            // The layout type is what a demolished slot falls back to. For slot 30 it equals the
            // building's own type, 17.
            slot.defaultType = index == 40 ? 0 : type;
            city->buildData.push_back(slot);
        }
        game::CityData::cityDataFull = city;
        setNow(kNow);
    }
    void TearDown() override {
        // The listeners capture this fixture, so they go first, before the resets below.
        listeners.clear();
        game::InterFaceManager::getInstance().remove(&observers);
        nettest::resetSessionState();
        engine::ButtonCoolDownManager::resetForTests();
        StoreTest::TearDown();
    }
    // Error texts are looked up by protocol and result, so result 16 has a text for 5081 and
    // result 1 for 5082. The other words are those of the toasts and of the alert's title.
    std::string languageXml() const override {
        return R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode>
    <protocol5081><result16>The plot is taken</result16></protocol5081>
    <protocol5082><result1>No such job</result1></protocol5082>
  </errorCode>
  <tempWord6>Error (protocol </tempWord6>
  <tempWord275>Your allies helped</tempWord275>
  <tempWord276>Help</tempWord276>
  <tempWord277>Sped up</tempWord277>
</language>)";
    }

    static void receive(const Bytes& frame) {
        rt::ByteArray bytes(Bytes(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // Gives the stored slot itself, so tests can also write to it. The slot must exist; a test for
    // an absent one asks getBuildByIndex and compares with null.
    static game::BuildDataVo& slot(uint32_t index) {
        return *game::CityData::cityDataFull->getBuildByIndex(index);
    }
    // Each toast becomes "words|title", so one without a title ends in a bar: "Sped up|". Earlier
    // toasts of the same test stay in the list.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray())
            out.push_back(request.words + "|" + request.title);
        return out;
    }
    // A job 100 seconds old with 500 to go, aimed at building 101, the city hall of the fixture.
    static Queue job(uint64_t id, uint32_t type, uint32_t subType = 0) {
        Queue q;
        q.id = id;
        q.targetId = 101;
        q.type = type;
        q.subType = subType;
        q.startTime = kNow - 100;
        q.endTime = kNow + 500;
        return q;
    }
    // Valid only after a list or an added job has been received, since until then there is no list
    // to refer to.
    static game::TimeQueueData::List& stored() { return *game::TimeQueueData::getInstance().timeList(); }
    // Locks the flag as a view does after sending.
    static void lock(const std::string& flag) {
        engine::ButtonCoolDownManager::getInstatnce().coolDown(flag);
    }
    static bool locked(const std::string& flag) {
        return engine::ButtonCoolDownManager::getInstatnce().isCoolDown(flag);
    }

    static constexpr uint32_t kNow = 1767225600;
    Observers observers;
    // Each entry keeps its listener registered for as long as it lives, so emptying the vector
    // unsubscribes them all.
    std::vector<rt::ScopedListener> listeners;
    std::vector<std::string> events;
    rt::LogCapture log;
};

// The 44 bytes are 4 of length and protocol, 32 of body and 8 that follow it.
TEST_F(BuildingAndQueueMessagesTest, TheUpgradeRequestIsTheFortyFourByteFrameOfItsLayout) {
    nettest::LoopbackGameConnection server;
    auto& city = game::CityNetLogic::getInstance();
    // 0x102 has two different low bytes, so a swapped byte order would show in the frame.
    city.cityBuildUpgrade(game::UInt64(0x102, 0), 5);
    city.cityBuildBuilding(17, 30);
    city.cityUpgradeImmediately(game::UInt64(7, 0), 2);
    city.cityBuildImmediately(4, 41);
    city.cityBuildDestroy(game::UInt64(7, 3));
    city.cityBuildDestroyImmediately(game::UInt64(7, 3));
    auto frames = server.frames(6);
    ASSERT_EQ(frames.size(), 6u);
    const Bytes upgrade = WireBytes().u16(3).u16(0).u64(0x102, 0).zeros(8).u32(5).zeros(8);
    ASSERT_EQ(frames[0].size(), 44u);
    EXPECT_EQ(nettest::hex(frames[0]), nettest::hex(nettest::clientFrame(5081, upgrade, 0)));
    // Low byte first, 0x2C is the length 44 and 0x13D9 is 5081.
    EXPECT_EQ((std::vector<uint8_t>(frames[0].begin(), frames[0].begin() + 4)),
              (Bytes{0x2C, 0x00, 0xD9, 0x13}));
    // A new building sends its type and slot in the two id fields and level 1; an upgrade or a
    // demolition sends the building's id and leaves the second field zero. The id (7, 3) checks
    // that the high half is sent as well.
    const Bytes bodies[] = {
        WireBytes().u16(2).u16(0).u64(17, 0).u64(30, 0).u32(1).zeros(8),
        WireBytes().u16(7).u16(0).u64(7, 0).zeros(8).u32(2).zeros(8),
        WireBytes().u16(6).u16(0).u64(4, 0).u64(41, 0).u32(1).zeros(8),
        WireBytes().u16(4).u16(0).u64(7, 3).zeros(8).u32(0).zeros(8),
        WireBytes().u16(9).u16(0).u64(7, 3).zeros(8).u32(0).zeros(8),
    };
    // The last argument of clientFrame counts the frames sent on the connection. The upgrade was
    // number 0, so body i belongs to frame i + 1 and carries i + 1.
    for (uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(nettest::hex(frames[i + 1]), nettest::hex(nettest::clientFrame(5081, bodies[i], i + 1)))
            << i;
}

TEST_F(BuildingAndQueueMessagesTest, ASpeedUpAskingForHelpIsSentAsTheHelpRequest) {
    nettest::LoopbackGameConnection server;
    auto& queues = game::TimeQueueNetLogic::getInstance();
    struct Case {
        uint32_t kind, itemType, itemValue, action;
    };
    // Kind 3, the request for help, goes out as action 7, while kinds 1 and 2 keep action 3 and
    // differ only in their data.
    const Case cases[] = {{1, 0, 0, 3}, {2, 400001, 5, 3}, {3, 0, 0, 7}};
    for (const Case& c : cases) queues.speedUp(game::UInt64(9, 0), c.kind, c.itemType, c.itemValue);
    queues.requestRemoveQueue(game::UInt64(9, 0));
    queues.helpQueue(game::UInt64(9, 0));
    auto frames = server.frames(5);
    ASSERT_EQ(frames.size(), 5u);
    // The shared layout of the 5082 requests: 64 bytes up to the job's id and its padding, then
    // four data words, the first being the kind. With 4 bytes of header and 8 at the end that
    // makes 92.
    auto body = [](uint32_t action, uint32_t kind, uint32_t itemType, uint32_t itemValue) {
        return WireBytes()
            .u16(action)
            .u16(0)
            .zeros(12)
            .u32(1)
            .u64(9, 0)
            .zeros(8 + 28)
            .u32(kind)
            .u32(itemType)
            .u32(itemValue)
            .u32(0);
    };
    for (uint32_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(nettest::hex(frames[i]), nettest::hex(nettest::clientFrame(
                                               5082, body(c.action, c.kind, c.itemType, c.itemValue), i)))
            << "kind " << c.kind;
    }
    // Removal and help name the job alone, so all four data words stay zero.
    EXPECT_EQ(nettest::hex(frames[3]), nettest::hex(nettest::clientFrame(5082, body(6, 0, 0, 0), 3)));
    EXPECT_EQ(nettest::hex(frames[4]), nettest::hex(nettest::clientFrame(5082, body(8, 0, 0, 0), 4)));
    EXPECT_EQ(frames[0].size(), 92u);
}

TEST_F(BuildingAndQueueMessagesTest, TheCityStreamReachesTheCityLogicWithItsResult) {
    // Records are matched to the city by slot, not by id: the second one names building 301, yet
    // updates slot 1, which held 101.
    receive(PeerFrames::buildingPage({{201, 4, 2, 50, 0}, {301, 1, 4, 1, 0}}));
    EXPECT_EQ(game::CityData::cityDataFull->buildData.size(), 4u);  // slot 50 is new
    EXPECT_EQ(slot(1).level, 4u);
    // Slot 50 was added without an event; the one announcement is for the slot the city already
    // had.
    EXPECT_EQ(events, (std::vector<std::string>{"cityBuildUpdateInfo(1)"}));
    receive(PeerFrames::buildingEnd());
    EXPECT_EQ(events.back(), "cityInitComplete");
    // Result 0 of the stream: nothing.
    events.clear();
    receive(PeerFrames::cityBuildReply(1, 0));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(log.contains("[ERROR]"));
}

TEST_F(BuildingAndQueueMessagesTest, ARefusedBuildingReplyShowsItsErrorTextAndChangesNothing) {
    // Result 16 of protocol 5081 picks the text result16 from the language file.
    receive(PeerFrames::cityBuildReply(1, 16));
    EXPECT_TRUE(game::ErrorAlert::isOpen());
    EXPECT_EQ(game::ErrorAlert::text(), "The plot is taken");
    // A refused update is not read: the city and the bus stay as they were.
    Bytes refused = PeerFrames::buildingUpdate({{101, 1, 9, 1, 0}});
    // The result sits after the length, the protocol and the action, two bytes each. The page
    // behind it is intact and would raise the level to 9 if it were read.
    refused[6] = 3;  // its result
    receive(refused);
    EXPECT_EQ(slot(1).level, 3u);
    EXPECT_TRUE(events.empty());
    // A refusal is a regular answer and must not be logged as a malformed frame.
    EXPECT_FALSE(log.contains("dropped"));
}

TEST_F(BuildingAndQueueMessagesTest, RequestAnswersOfTheActionsWithoutABodyReadNothing) {
    // These replies end after their result, so an attempt to read a body would run past the end
    // and be logged as an error.
    for (uint16_t action : {2, 3, 5, 6, 7, 9}) receive(PeerFrames::cityBuildReply(action, 0));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(log.contains("[ERROR]"));
}

TEST_F(BuildingAndQueueMessagesTest, ChangedBuildingsTakeTheirValuesAndKeepTheirLastJob) {
    // The city hall upgrading, then idle at the new level; a record for a slot the city lacks is skipped.
    receive(PeerFrames::buildingUpdate({{101, 1, 3, 1, 2}, {555, 4, 1, 77, 1}}));
    EXPECT_EQ(slot(1).status, 2u);
    receive(PeerFrames::buildingUpdate({{101, 1, 4, 1, 0}}));
    EXPECT_EQ(slot(1).level, 4u);
    EXPECT_EQ(slot(1).status, 0u);
    // The status that was replaced, 2, moves to oldStatus, which lets a view tell what kind of job
    // has just ended.
    EXPECT_EQ(slot(1).oldStatus, 2u);
    EXPECT_EQ(game::CityData::cityDataFull->getBuildByIndex(77), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"cityBuildUpdateInfo(1)", "cityBuildUpdateInfo(1)"}));
    // A short page changes nothing.
    Bytes cut = PeerFrames::buildingUpdate({{101, 1, 9, 1, 0}});
    // One missing byte is enough to reject the page: the level stays 4 and does not become 9.
    cut.resize(cut.size() - 1);
    receive(cut);
    EXPECT_EQ(slot(1).level, 4u);
    EXPECT_TRUE(log.contains("[ERROR] frame 5081 dropped"));
}

TEST_F(BuildingAndQueueMessagesTest, ADemolitionPutsTheSlotBackToItsLayoutDefault) {
    // Set beforehand to show that the reset spares this field while it clears the id.
    slot(30).oldStatus = 3;
    // The reply names the building, 102, and the slot to reset is found from it. An id that no
    // slot holds, such as 999 below, changes nothing and raises no event.
    receive(PeerFrames::buildingDestroyed(102));
    EXPECT_EQ(slot(30).id, game::UInt64());
    EXPECT_EQ(slot(30).type, 17u);  // the slot's layout type
    EXPECT_EQ(slot(30).level, 1u);
    EXPECT_EQ(slot(30).oldStatus, 3u);
    EXPECT_EQ(events, (std::vector<std::string>{"cityBuildUpdateInfo(30)"}));
    events.clear();
    receive(PeerFrames::buildingDestroyed(999));
    EXPECT_TRUE(events.empty());
}

TEST_F(BuildingAndQueueMessagesTest, TheFullListReplacesTheJobsAndTellsEachTaskJob) {
    receive(PeerFrames::timeQueues(1, {job(1, 1), job(2, 3), job(3, 3), job(4, 3)}));
    ASSERT_EQ(stored().size(), 4u);
    EXPECT_EQ(stored()[0]->targetId, game::UInt64(101, 0));
    // The store keeps times as signed 32-bit values. The braces compile because the constant
    // 1767226100 fits.
    EXPECT_EQ(stored()[0]->endTime, int32_t{kNow + 500});
    // Each of the three jobs of type 3 raises a task event, the job of type 1 none, and a single
    // main event closes the list.
    EXPECT_EQ(events, (std::vector<std::string>{"task_time_queue_update", "task_time_queue_update",
                                                "task_time_queue_update", "main_time_queue_update"}));
    EXPECT_EQ(observers.calls, (std::vector<std::string>{"ITimeQueue"}));
    events.clear();
    // An empty list is a valid full list: it clears the store and is still announced, so that
    // views drop their rows.
    receive(PeerFrames::timeQueues(1, {}));
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"main_time_queue_update"}));
}

TEST_F(BuildingAndQueueMessagesTest, AnAddedJobTellsTheHospitalAndWallViewsBeforeTheJobViews) {
    lock(game::CdFlag::TIME);
    receive(PeerFrames::timeQueues(2, {job(7, 1)}));  // with no list yet, the store starts one
    ASSERT_EQ(stored().size(), 1u);
    // The number behind the first two names is the type of the added job, here 1.
    EXPECT_EQ(observers.calls, (std::vector<std::string>{"ICureRepair1", "IWallCureRepair1", "ITimeQueue"}));
    EXPECT_TRUE(locked(game::CdFlag::TIME));  // an added job does not release the speed-up lock
}

TEST_F(BuildingAndQueueMessagesTest, ChangesApplyToHeldJobsAndReleaseTheSpeedUpLock) {
    receive(PeerFrames::timeQueues(1, {job(7, 1)}));
    lock(game::CdFlag::TIME);
    // The unknown job stands first in the frame, so the test also shows that skipping it does not
    // stop the records behind it. It is not added to the list either.
    Queue unknown = job(8, 1);
    unknown.speedUpTime = 90;
    Queue changed = job(7, 1);
    changed.speedUpTime = 120;
    changed.isUseHelp = 1;
    changed.endTime = 1;  // only the speed-up time and the help flag are taken
    receive(PeerFrames::timeQueues(4, {unknown, changed}));
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0]->speedUpTime, 120);
    EXPECT_EQ(stored()[0]->isUseHelp(), 1u);
    EXPECT_EQ(stored()[0]->endTime, int32_t{kNow + 500});
    EXPECT_FALSE(locked(game::CdFlag::TIME));
}

TEST_F(BuildingAndQueueMessagesTest, RemovedJobsLeaveTheStoreAndEndTheirRecoveries) {
    receive(PeerFrames::timeQueues(1, {job(1, 1), job(2, 7, 17), job(3, 7, 18), job(4, 7, 19)}));
    events.clear();
    lock(game::CdFlag::TIME);
    // Job 99 is not held and is passed over. The jobs of type 7 raise their cure events first, and
    // the main event follows once for the whole frame.
    receive(PeerFrames::timeQueues(5, {job(2, 7, 17), job(3, 7, 18), job(4, 7, 19), job(99, 2)}));
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0]->id, game::UInt64(1, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"cure_army_complete", "cure_wall_complete",
                                                "main_time_queue_update"}));
    EXPECT_FALSE(locked(game::CdFlag::TIME));
}

TEST_F(BuildingAndQueueMessagesTest, ASpeedUpAnswerIsOnlyAToastAndAHelpChangeToastsAndApplies) {
    receive(PeerFrames::timeQueues(1, {job(7, 1)}));
    // The full list above has already told the observers, so the log is emptied to show that the
    // answer itself tells none.
    observers.calls.clear();
    receive(PeerFrames::timeQueueReply(3, 0));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Sped up|"}));
    EXPECT_TRUE(observers.calls.empty());

    Queue helped = job(7, 1);
    helped.speedUpTime = 60;
    helped.isUseHelp = 2;
    // Unlike the accepted speed-up, action 9 carries the job itself, so its new values are stored
    // and the job views are told, besides the toast and the sound.
    receive(PeerFrames::timeQueues(9, {helped}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Sped up|", "Your allies helped|Help"}));
    EXPECT_EQ(stored()[0]->speedUpTime, 60);
    EXPECT_EQ(observers.calls, (std::vector<std::string>{"ITimeQueue"}));
    EXPECT_TRUE(log.contains("2008.mp3"));
}

TEST_F(BuildingAndQueueMessagesTest, ARefusedJobReplyReleasesTheLockAndShowsTheError) {
    receive(PeerFrames::timeQueues(1, {job(7, 1)}));
    observers.calls.clear();
    lock(game::CdFlag::TIME);
    // The same action 3 as an accepted speed-up, but with result 1: the lock is released at once,
    // and the error text takes the place of the toast.
    receive(PeerFrames::timeQueueReply(3, 1));
    EXPECT_FALSE(locked(game::CdFlag::TIME));
    EXPECT_TRUE(game::ErrorAlert::isOpen());
    EXPECT_EQ(game::ErrorAlert::text(), "No such job");
    EXPECT_TRUE(observers.calls.empty());
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(BuildingAndQueueMessagesTest, AJobListWithMoreRecordsThanItsBytesIsDroppedWhole) {
    receive(PeerFrames::timeQueues(1, {job(7, 1)}));
    Bytes frame = PeerFrames::timeQueues(5, {job(7, 1)});
    // The count follows 4 bytes of header and 16 of body. It now claims 200 records where the
    // frame holds one.
    frame[4 + 16] = 200;  // the count
    receive(frame);
    EXPECT_TRUE(log.contains("[ERROR] frame 5082 dropped"));
    // Job 7 is the one complete record in the frame. Had it been applied before the shortage was
    // noticed, the list would be empty.
    EXPECT_EQ(stored().size(), 1u);
}

}  // namespace
