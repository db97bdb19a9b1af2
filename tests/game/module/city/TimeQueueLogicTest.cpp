// The rules over running jobs: the kind of speed-up each offers, the free
// allowance of building jobs, look-up and removal by id, and the device
// notifications of finished jobs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JButton.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/com/update/Pusher.h"
#include "game/data/CityData.h"
#include "game/data/SpeedupType.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/TimeQueueType.h"
#include "game/data/type/CdFlag.h"
#include "game/module/city/logic/TimeQueueLogic.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/SessionState.h"
#include "game/platform/NativeManager.h"
#include "peer/PeerFrames.h"
#include "runtime/app/Device.h"
#include "runtime/app/Log.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/display/Quad.h"
#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/ext/StandInExtension.h"

namespace {

using game::SpeedupType;
using game::TimeQueueLogic;
using game::TimeQueueType;
using game::UInt64;

// End times in these tests are offsets from this one second, which the fixtures also set as the
// current time, so a job ending at kNow + 360 has 360 seconds left.
constexpr int64_t kNow = 1767225600;

class TimeQueueLogicTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        setNow(kNow);
        game::CityData::player = std::make_shared<game::PlayerVo>();
        // The VIP table gets a single row, level 1 with 10 free minutes, so an active VIP here is
        // worth 10 * 60 = 600 seconds.
        game::VipCfgVo row;
        row.lev = 1;
        row.addspeedbuild = 10;
        store->vip.add(1, row);
    }
    // The lapsed case must lie a second in the past: an end time equal to the current second still
    // counts as VIP.
    static void vip(bool active) {
        game::CityData::player->vipEndTime = active ? uint32_t(kNow + 3600) : uint32_t(kNow - 1);
    }
    // Id 0 stands for no alliance; 77 is just some id other than 0.
    static void alliance(bool member) { game::CityData::player->allianceId = member ? 77 : 0; }
};

TEST_F(TimeQueueLogicTest, TheSpeedUpAJobOffers) {
    struct Case {
        const char* what;
        uint32_t type;
        int64_t left;
        bool helpAsked, member, vipActive;
        uint32_t kind;
    };
    using T = TimeQueueType;
    // The rows walk the choice in its order. A building job within the allowance is free, limit
    // included: 360 passes and 361 does not, while an overdue -5 passes too. Otherwise building,
    // research and recovery jobs ask for help if the player has an alliance and has not asked yet.
    // What remains falls to items.
    const Case cases[] = {
        {"a building job within 6 minutes", T::BUILDING, 360, false, true, false, SpeedupType::FREE},
        {"an overdue building job", T::BUILDING, -5, false, false, false, SpeedupType::FREE},
        {"a second more, in an alliance", T::BUILDING, 361, false, true, false, SpeedupType::HELP},
        {"a second more, help asked", T::BUILDING, 361, true, true, false, SpeedupType::ITEM},
        {"a second more, no alliance", T::BUILDING, 361, false, false, false, SpeedupType::ITEM},
        {"a VIP's 10 minutes", T::BUILDING, 600, false, true, true, SpeedupType::FREE},
        {"past a VIP's 10 minutes", T::BUILDING, 601, false, true, true, SpeedupType::HELP},
        {"research never finishes free", T::TECH, 10, false, true, false, SpeedupType::HELP},
        {"research, help asked", T::TECH, 10, true, true, false, SpeedupType::ITEM},
        {"research, no alliance", T::TECH, 10, false, false, false, SpeedupType::ITEM},
        {"a recovery", T::RECORVER, 10, false, true, false, SpeedupType::HELP},
        {"training never asks for help", T::ARMY, 10, false, true, false, SpeedupType::ITEM},
        {"a march", T::MARCH, 10, false, true, false, SpeedupType::ITEM},
        {"forging", T::EQUIP, 10, false, true, false, SpeedupType::ITEM},
    };
    // Both switches are set for each case, because the player is shared and would otherwise carry
    // the state of the case before.
    for (const Case& c : cases) {
        alliance(c.member);
        vip(c.vipActive);
        EXPECT_EQ(TimeQueueLogic::getQueueSpeedupType(c.type, c.left, c.helpAsked), c.kind) << c.what;
    }
    // This comes last because vip() and alliance() write through the player. Without one there is
    // no alliance to ask, so research that offered help above falls to items.
    game::CityData::player.reset();
    EXPECT_EQ(TimeQueueLogic::getQueueSpeedupType(T::TECH, 10, false), SpeedupType::ITEM) << "no player";
}

// The VIP minutes replace the six minutes and are not added to them: the second figure is 600, not
// 960.
TEST_F(TimeQueueLogicTest, TheFreeAllowanceIsSixMinutesOrTheVipLevels) {
    vip(false);
    EXPECT_EQ(TimeQueueLogic::getFreeTimeSec(), 360u);
    vip(true);
    EXPECT_EQ(TimeQueueLogic::getFreeTimeSec(), 600u);
}

// Ids (1, 0) and (1, 1) share their low half, so a comparison of that half alone would find the
// wrong job.
TEST_F(TimeQueueLogicTest, JobsAreFoundAndRemovedByTheirWholeId) {
    EXPECT_EQ(TimeQueueLogic::getTimeItem(UInt64(1, 0)), nullptr) << "no list yet";
    // Removal before any list has been set must pass quietly, like the look-up above that returns
    // null.
    TimeQueueLogic::removeTimeItem(UInt64(1, 0));
    game::TimeQueueData::List jobs;
    // The first and third jobs carry the same id on purpose, to show how far a removal goes.
    for (auto id : {UInt64(1, 0), UInt64(1, 1), UInt64(1, 0)}) {
        auto job = std::make_shared<game::TimeQueueVo>();
        job->id = id;
        jobs.push_back(job);
    }
    game::TimeQueueData::getInstance().setTimeList(jobs);
    EXPECT_EQ(TimeQueueLogic::getTimeItem(UInt64(1, 1)), jobs[1]);
    TimeQueueLogic::removeTimeItem(UInt64(1, 0));
    // Held by reference, so the last size check sees what the removal of the unknown id 9 left
    // behind.
    const auto& left = *game::TimeQueueData::getInstance().timeList();
    ASSERT_EQ(left.size(), 2u) << "only the first of that id";
    EXPECT_EQ(left[0], jobs[1]);
    TimeQueueLogic::removeTimeItem(UInt64(9, 0));
    EXPECT_EQ(left.size(), 2u);
}

// Leads a finished job to its device notice: the job's type picks a configuration row (202 for
// research, 203 for the army, 206 for forging), the row's param names a text, and the text is
// split into title and message. If a link is missing, nothing is posted.
class FinishedJobNoticeTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        nettest::resetSessionState();
        // The dispatcher has to be there before the first frame is received below, since the
        // replies announce their changes on it.
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        for (auto [id, param] : {std::pair{202, "noticeTech"}, {203, "noticeArmy"}, {206, "noticeMissing"}}) {
            game::SystemCommCfgVo row;
            row.id = id;
            row.param = param;
            store->systemComm.add(id, row);
        }
        // Action 1 fills the list with one job of each type, which the action 5 frames of the
        // tests then finish one by one.
        receive(testpeer::PeerFrames::timeQueues(
            1, {job(1, TimeQueueType::BUILDING), job(2, TimeQueueType::TECH), job(3, TimeQueueType::ARMY),
                job(4, TimeQueueType::EQUIP), job(5, TimeQueueType::MARCH)}));
    }
    void TearDown() override {
        nettest::resetSessionState();
        StoreTest::TearDown();
    }
    // "noticeMissing" has no entry here, which gives row 206 a param without a text. The research
    // text has three parts, of which the notice uses the first two.
    std::string namesXml() const override {
        return "<names><noticeTech>Research done_The academy has finished_more</noticeTech>"
               "<noticeArmy>Troops ready</noticeArmy></names>";
    }
    // The times keep their defaults, as the notices depend on the type alone; a test that needs a
    // remaining time sets it on the result.
    static testpeer::PeerFrames::Queue job(uint64_t id, uint32_t type) {
        testpeer::PeerFrames::Queue q;
        q.id = id;
        q.type = type;
        return q;
    }
    // The reader is handed the frame without its first two bytes, as little-endian data, so a
    // frame must be at least two bytes long.
    static void receive(const std::vector<uint8_t>& frame) {
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // Sounds are checked through the log, where the name of the played file appears.
    rt::LogCapture log;
};

TEST_F(FinishedJobNoticeTest, AFinishedJobPostsTheNoticeOfItsRowWhenItsTextExists) {
    auto pusher = rt::ExtensionRegistry::getInstance().standIn("drevAppPusher");
    game::Pusher::resetForTests();  // its extension context is taken when it is made
    rt::Device::getInstance().setProcessorFamily(rt::Device::ARM);
    game::NativeManager::getInstance().setup();
    rt::NativeApplication::getInstance().notifyActivate();
    // Reads the recorded calls afresh and keeps the posts alone. The record is never cleared, so
    // the counts add up over the test: none in the foreground, then one, then two.
    auto posted = [&] {
        std::vector<std::vector<rt::Value>> args;
        for (const auto& call : pusher->calls())
            if (call.name == "ane_push") args.push_back(call.args);
        return args;
    };
    // In the foreground a finished job sounds and posts nothing.
    receive(testpeer::PeerFrames::timeQueues(5, {job(2, TimeQueueType::TECH)}));
    EXPECT_TRUE(log.contains("/2007.mp3"));
    EXPECT_TRUE(posted().empty());
    // In the background it posts its notice.
    rt::NativeApplication::getInstance().notifyDeactivate();
    receive(testpeer::PeerFrames::timeQueues(5, {job(3, TimeQueueType::ARMY)}));
    ASSERT_EQ(posted().size(), 1u);
    EXPECT_EQ(posted()[0],
              (std::vector<rt::Value>{"Troops ready", ""}));  // a text without "_" is a title alone
    // Job 2 already left the list in the foreground step, so a new full list brings it back to
    // finish a second time, now in the background.
    receive(
        testpeer::PeerFrames::timeQueues(1, {job(1, TimeQueueType::BUILDING), job(2, TimeQueueType::TECH),
                                             job(4, TimeQueueType::EQUIP), job(5, TimeQueueType::MARCH)}));
    receive(testpeer::PeerFrames::timeQueues(5, {job(2, TimeQueueType::TECH)}));
    ASSERT_EQ(posted().size(), 2u);
    // "Research done_The academy has finished_more" is cut at each "_": title, message, and a
    // third part that is not posted.
    EXPECT_EQ(posted()[1], (std::vector<rt::Value>{"Research done", "The academy has finished"}));
    // Row 201 is missing, row 206 names no text, a march has no notice: nothing is posted.
    receive(testpeer::PeerFrames::timeQueues(
        5, {job(1, TimeQueueType::BUILDING), job(4, TimeQueueType::EQUIP), job(5, TimeQueueType::MARCH)}));
    EXPECT_EQ(posted().size(), 2u);
    // The jobs without a notice were removed all the same.
    EXPECT_TRUE(game::TimeQueueData::getInstance().timeList()->empty());
    // These two were set up by this test and not by the fixture, so it also puts them back.
    game::NativeManager::resetForTests();
    game::Pusher::resetForTests();
}

}  // namespace

// The request lock of a speed-up, as a row of the HUD strip uses it: the
// kind the job offers is sent, every button flagged "time" is disabled, and
// the replies that end the request enable them again.
class SpeedUpLockTest : public FinishedJobNoticeTest {
protected:
    void SetUp() override {
        FinishedJobNoticeTest::SetUp();
        // A lock left by an earlier test would have the buttons start disabled, so the manager is
        // emptied before they take their flag.
        engine::ButtonCoolDownManager::resetForTests();
        setNow(kNow);
        game::CityData::player = std::make_shared<game::PlayerVo>();
        for (auto& button : buttons) {
            button = std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40, 0xffffff));
            button->setCoolDown(1);
            button->setCdFlag(game::CdFlag::TIME);
        }
    }
    void TearDown() override {
        // The buttons are let go before their manager is reset and the base fixture is torn down,
        // the reverse of the order in which they were set up.
        for (auto& button : buttons) button.reset();
        engine::ButtonCoolDownManager::resetForTests();
        FinishedJobNoticeTest::TearDown();
    }
    // Sends the speed-up the job offers and locks the flag.
    static void speedUp(const game::TimeQueueVo& job) {
        const uint32_t kind = TimeQueueLogic::getQueueSpeedupType(
            job.type, job.remainingTime(game::TimeQueueVo::now()), job.isUseHelp() > 0);
        game::TimeQueueNetLogic::getInstance().speedUp(job.id, kind);
        // The lock goes by flag: this one call disables all buttons that carry it, whichever of
        // them was pressed.
        engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::TIME);
    }
    // Not the opposite of disabled(): with one of the three buttons locked, both are false, so a
    // lock that misses a button fails the test.
    bool enabled() const {
        return std::all_of(buttons.begin(), buttons.end(), [](const auto& b) { return b->enabled(); });
    }
    bool disabled() const {
        return std::none_of(buttons.begin(), buttons.end(), [](const auto& b) { return b->enabled(); });
    }
    std::array<std::shared_ptr<engine::JButton>, 3> buttons;
};

TEST_F(SpeedUpLockTest, AShortJobIsFinishedFreeAndOnlyTheEndOfTheRequestUnlocks) {
    // Takes the place of the server, and must exist before the first speed-up is sent, since its
    // frames are read back at the end.
    nettest::LoopbackGameConnection server;
    testpeer::PeerFrames::Queue build = job(7, TimeQueueType::BUILDING);
    build.startTime = uint32_t(kNow - 60);
    build.endTime = uint32_t(kNow + 360);  // within the free six minutes
    receive(testpeer::PeerFrames::timeQueues(2, {build}));
    // The loop speeds up this same job in each round. It stays in the list throughout, because the
    // frame that removes a job names job 8.
    const auto held = TimeQueueLogic::getTimeItem(UInt64(7, 0));
    ASSERT_TRUE(held);

    struct Case {
        const char* what;
        std::vector<uint8_t> reply;
        bool unlocks;
    };
    testpeer::PeerFrames::Queue other = job(8, TimeQueueType::TECH);
    // An added job and an accepted answer leave the lock on, since neither shows the job's new
    // state yet. The change or removal that follows ends the request, and so does a refusal, after
    // which nothing more would come.
    const Case cases[] = {
        {"a job added meanwhile", testpeer::PeerFrames::timeQueues(2, {other}), false},
        {"the speed-up's own answer", testpeer::PeerFrames::timeQueueReply(3, 0), false},
        {"a job changed", testpeer::PeerFrames::timeQueues(4, {build}), true},
        {"a job removed", testpeer::PeerFrames::timeQueues(5, {other}), true},
        {"a refusal", testpeer::PeerFrames::timeQueueReply(3, 7), true},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        speedUp(*held);
        ++sent;
        EXPECT_TRUE(disabled()) << c.what;
        receive(c.reply);
        EXPECT_EQ(enabled(), c.unlocks) << c.what;
        // Clears the lock after the replies that leave it on, so that each round starts with
        // enabled buttons and the disabled() check tests the new lock.
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(game::CdFlag::TIME);
    }
    // Each speed-up went out as action 3 with kind 1 (finish free) in data 1.
    const auto frames = server.frames(sent);
    ASSERT_EQ(frames.size(), sent);
    for (const auto& frame : frames) {
        // The action follows the four bytes of length and protocol, low byte first.
        EXPECT_EQ(frame[4] | frame[5] << 8, 3);
        // Data 1 starts at byte 68: 4 bytes of header, then 64 of body before it. Its low byte is
        // enough for a kind as small as 1.
        EXPECT_EQ(frame[68], 1) << "data 1";
    }
}
