// The home city against the local test peer: the city stream at login and
// its rendezvous with the scene, an upgrade from the request to the
// city-hall award, the free finish of a short job under the speed-up lock,
// both demolitions, and a job's life (added, counting down on the virtual
// clock, helped, sped up with an item, cancelled).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/SystemInitNetLogic.h"
#include "game/common/ViewManager.h"
#include "game/customUI/hint/ParticleHint.h"
#include "game/data/CityData.h"
#include "game/data/SpeedupType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/type/CdFlag.h"
#include "game/module/centralCity/view/CentralCityUpLevAlertRender.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/logic/CityNetLogic.h"
#include "game/module/city/logic/TimeQueueLogic.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/module/map/city/data/CityTempData.h"
#include "game/net/session/EconomyLoopback.h"
#include "peer/PeerProduction.h"
#include "runtime/app/Log.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "support/UiPackSupport.h"

namespace {

// The sample account's city hall stands on slot 1.
constexpr uint32_t HALL_SLOT = 1;

using game::CityLogic;
using game::SpeedupType;
using game::TimeQueueLogic;
using game::UInt64;

const char* const kLanguage = R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode>
    <protocol5081><result3>The builders are busy</result3></protocol5081>
    <protocol5082><result7>Not free yet</result7><result12>Not your own</result12></protocol5082>
  </errorCode>
  <tempWord6>Error (protocol </tempWord6>
  <tempWord275>Your allies helped</tempWord275>
  <tempWord276>Help</tempWord276>
  <tempWord277>Sped up</tempWord277>
  <city><awardComp>Award</awardComp></city>
</language>)";

class CityRoadsAgainstThePeerTest : public sessiontest::EconomyLoopback {
protected:
    void SetUp() override {
        EconomyLoopback::SetUp();
        game::CityTempData::resetForTests();
        engine::ButtonCoolDownManager::resetForTests();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kLanguage));
        layer = std::make_shared<rt::Sprite>();
        game::ParticleHint::setLay(layer);
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        engine::JAlert::initilize(
            layer, 1136, 640, [] { return std::make_shared<rt::Quad>(10, 10, 0xeeeeee); },
            [] { return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40, 0xff0000)); });
        for (const std::string& type :
             {game::EventType::MAIN_TIME_QUEUE_UPDATE, std::string("remove_all_panel")})
            listeners.push_back(engine::Pools::eventDispatcher->addEventListener(
                type, [this](rt::Event& e) { events.push_back(e.type()); }));
        listeners.push_back(engine::Pools::eventDispatcher->addEventListener(
            game::EventType::CITY_BUILD_UPDATE_INFO, [this](rt::Event& e) {
                events.push_back("cityBuildUpdateInfo(" + std::to_string(*e.dataAs<uint32_t>()) + ")");
            }));
    }
    void TearDown() override {
        listeners.clear();
        engine::JAlert::resetForTests();
        engine::Pools::swfAssetsManager.reset();
        game::ParticleHint::resetForTests();
        engine::ButtonCoolDownManager::resetForTests();
        game::CityTempData::resetForTests();
        EconomyLoopback::TearDown();
    }
    testpeer::PeerOptions peerOptions() override {
        testpeer::PeerOptions options = EconomyLoopback::peerOptions();
        auto& city = options.account.cities.front();
        city.buildings.front().level = 2;  // the city hall
        city.allianceId = 5;
        return options;
    }
    static game::BuildDataVo* slot(uint32_t index) { return CityLogic::getBuildForIndex(index); }
    static const game::TimeQueueData::List& jobs() { return *game::TimeQueueData::getInstance().timeList(); }
    static game::CityNetLogic& city() { return game::CityNetLogic::getInstance(); }
    static game::TimeQueueNetLogic& queues() { return game::TimeQueueNetLogic::getInstance(); }
    static int64_t left(const game::TimeQueueVo& job) { return job.remainingTime(game::TimeQueueVo::now()); }
    // Both clocks move on, the client's virtual one and the server's, in
    // steps short enough for the keep-alive to keep the connection alive.
    void passSeconds(int64_t seconds) {
        for (int64_t done = 0; done < seconds; done += STEP_SECONDS) {
            const int64_t step = std::min(STEP_SECONDS, seconds - done);
            peer->options().serverTimeMs += uint64_t(step) * 1000;
            advance(step * 1000);
            testsupport::pollAWhile(*peer, 5);
        }
    }
    static constexpr int64_t STEP_SECONDS = 10;
    // The layout the city scene merges once it has loaded: the slots' default types.
    static void mergeLayout() {
        CityLogic::setMapData(std::make_shared<rt::XmlTree>(rt::XmlTree::parse(R"(<root><build>
  <item index="1" buildType="1" x="822" y="85"/><item index="5" buildType="100" x="253" y="249"/>
  <item index="6" buildType="100" x="300" y="260"/><item index="30" buildType="101" x="1330" y="138"/>
</build></root>)")));
    }
    // The speed-up kind (`SpeedupType`) of the last 5082 request the server received.
    uint32_t lastKindSent() const {
        const auto frames = peer->frames(testpeer::Role::Game, 5082);
        if (frames.empty()) return 0;
        const auto body = frames.back().body();
        return uint32_t(body[64] | body[65] << 8);
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::shared_ptr<rt::Sprite> layer;
    std::vector<rt::ScopedListener> listeners;
    std::vector<std::string> events;
    rt::LogCapture log;
};

TEST_F(CityRoadsAgainstThePeerTest, TheCityStreamAddsNewSlotsSilentlyAndEndsOnceThenMeetsTheScene) {
    peer->options().buildingsPerPage = 2;  // two pages of two
    // A slot the client already knows, as after an earlier login.
    CityLogic::addBuild(100, 5);
    loginToCity();
    settle();
    EXPECT_EQ(bus->count(game::EventType::CITY_INIT_COMPLETE), 1u);
    std::vector<std::string> updates;
    for (const std::string& event : take())
        if (event.rfind("cityBuildUpdateInfo", 0) == 0) updates.push_back(event);
    EXPECT_EQ(updates, (std::vector<std::string>{"cityBuildUpdateInfo(5)"}));
    ASSERT_EQ(game::CityData::cityDataFull->buildData.size(), 4u);
    EXPECT_EQ(slot(5)->type, 19u);
    EXPECT_EQ(slot(5)->level, 2u);
    EXPECT_EQ(slot(6)->status, 1u);

    // The tutorial's progress waits for the scene's layers.
    EXPECT_EQ(framesOf(testpeer::Role::Game, 5007), 0u);
    game::CityTempData::getInstance().isMapLayed = true;
    game::SystemInitNetLogic::requestNoob();
    ASSERT_TRUE(pump([&] { return framesOf(testpeer::Role::Game, 5007) == 1; }));
}

TEST_F(CityRoadsAgainstThePeerTest, AnUpgradeRunsFromTheRequestToTheCityHallsAward) {
    buildings->secondsPerLevel = 150;
    loginAndSettle();
    mergeLayout();
    take();
    // What the upgrade panel does: the request for the next level, then every panel closes.
    city().cityBuildUpgrade(slot(HALL_SLOT)->id, slot(HALL_SLOT)->level + 1);
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_ALL_PANEL);
    ASSERT_TRUE(pump([&] { return jobs().size() == 1; }));
    EXPECT_EQ(take(), (std::vector<std::string>{"remove_all_panel", "cityBuildUpdateInfo(1)",
                                                "main_time_queue_update"}));
    const auto requests = peer->frames(testpeer::Role::Game, 5081);
    const auto sent = requests.back().body();
    EXPECT_EQ(sent[0], 3) << "action 3";
    EXPECT_EQ(sent[20], 3) << "to level 3";
    EXPECT_EQ(slot(HALL_SLOT)->status, 2u);
    EXPECT_TRUE(log.contains("/2001.mp3"));
    EXPECT_TRUE(CityLogic::isHaveBuild(1, 2)) << "an upgrading city hall still stands at its level";

    // 450 s for level 3; within six minutes of the end it finishes free.
    const uint64_t power = game::CityData::player->score.value();
    const auto job = jobs().front();
    EXPECT_EQ(left(*job), 450);
    passSeconds(90);
    EXPECT_EQ(left(*job), 360);
    ASSERT_EQ(TimeQueueLogic::getQueueSpeedupType(job->type, left(*job), false), SpeedupType::FREE);
    queues().speedUp(job->id, SpeedupType::FREE);
    ASSERT_TRUE(pump([&] { return jobs().empty() && slot(HALL_SLOT)->status == 0; }));
    EXPECT_EQ(slot(HALL_SLOT)->level, 3u);
    EXPECT_EQ(slot(HALL_SLOT)->oldStatus, 2u);
    // The power the level promised ("战力 +15" on the panel) is the city's now.
    EXPECT_TRUE(pump([&] { return game::CityData::player->score.value() == power + 15; }))
        << game::CityData::player->score.value();
    EXPECT_TRUE(log.contains("/2002.mp3"));
    std::vector<std::string> toasts;
    for (const auto& request : game::HintView::saveArray()) toasts.push_back(request.words);
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Award"), toasts.end());
    if (engine::Pools::swfAssetsManager) {
        EXPECT_TRUE(engine::JAlert::getAlertById(game::CentralCityUpLevAlertRender::RENDER_ID));
    }
}

TEST_F(CityRoadsAgainstThePeerTest, AShortJobIsFinishedFreeUnderTheSpeedUpLock) {
    loginAndSettle();
    auto button = std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40, 0xffffff));
    button->setCoolDown(1);
    button->setCdFlag(game::CdFlag::TIME);

    city().cityBuildBuilding(17, 30);  // a farm: its configured 30 s
    ASSERT_TRUE(pump([&] { return jobs().size() == 1; }));
    auto job = jobs().front();
    const uint32_t kind = TimeQueueLogic::getQueueSpeedupType(job->type, left(*job), job->isUseHelp() > 0);
    ASSERT_EQ(kind, SpeedupType::FREE);
    queues().speedUp(job->id, kind);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::TIME);
    EXPECT_FALSE(button->enabled());
    ASSERT_TRUE(pump([&] { return jobs().empty(); }));
    EXPECT_EQ(lastKindSent(), SpeedupType::FREE);
    EXPECT_TRUE(button->enabled()) << "the removal released the lock";

    // A free finish too early is refused, and the refusal releases the lock as well: a job of 15
    // minutes (the configured 90 s of level 3 are within the free time).
    buildings->secondsPerLevel = 300;
    city().cityBuildUpgrade(slot(5)->id, 3);
    ASSERT_TRUE(pump([&] { return jobs().size() == 1; }));
    queues().speedUp(jobs().front()->id, SpeedupType::FREE);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::TIME);
    EXPECT_EQ(errorShown(), "Not free yet");
    EXPECT_TRUE(button->enabled());
    EXPECT_EQ(jobs().size(), 1u);
}

TEST_F(CityRoadsAgainstThePeerTest, DemolitionsTimedAndImmediateLeaveTheSlotsLayoutDefault) {
    buildings->secondsPerLevel = 30;
    loginAndSettle();
    mergeLayout();
    // Timed: a job of the building's level, then the slot is a plot again.
    city().cityBuildDestroy(slot(5)->id);
    ASSERT_TRUE(pump([&] { return jobs().size() == 1 && slot(5)->status == 3; }));
    EXPECT_EQ(jobs().front()->subType, 13u);
    passSeconds(60);
    EXPECT_LE(left(*jobs().front()), 0);
    buildings->finishDue();
    ASSERT_TRUE(pump([&] { return jobs().empty() && slot(5)->id == UInt64(); }));
    EXPECT_EQ(slot(5)->type, 100u);
    EXPECT_EQ(slot(5)->level, 1u);
    EXPECT_EQ(slot(5)->status, 0u);
    EXPECT_EQ(slot(5)->oldStatus, 3u);

    // Immediate: no job, the slot is a plot at once.
    take();
    city().cityBuildDestroyImmediately(slot(30)->id);  // the plot's record holds no building
    EXPECT_EQ(errorShown(), "Error (protocol 5081，result：1）");
    city().cityBuildBuilding(17, 30);
    ASSERT_TRUE(pump([&] { return jobs().size() == 1; }));
    queues().requestRemoveQueue(jobs().front()->id);  // cancelled: the farm goes again
    ASSERT_TRUE(pump([&] { return jobs().empty() && slot(30)->type == 101; }));
    city().cityBuildBuilding(17, 30);
    ASSERT_TRUE(pump([&] { return jobs().size() == 1; }));
    passSeconds(30);
    buildings->finishDue();
    ASSERT_TRUE(pump([&] { return jobs().empty() && slot(30)->status == 0; }));
    city().cityBuildDestroyImmediately(slot(30)->id);
    ASSERT_TRUE(pump([&] { return slot(30)->id == UInt64(); }));
    EXPECT_EQ(slot(30)->type, 101u);
    EXPECT_EQ(slot(30)->level, 1u);
    EXPECT_TRUE(jobs().empty());
}

TEST_F(CityRoadsAgainstThePeerTest, AJobCountsDownIsHelpedSpedUpAndCancelled) {
    items->bag = {{41, 210002, 3, 0, 300, 0}};  // speed-ups of 5 minutes (data 1: seconds)
    buildings->secondsPerLevel = 300;           // a job of 15 minutes, past the free time
    loginAndSettle();
    city().cityBuildUpgrade(slot(5)->id, 3);
    ASSERT_TRUE(pump([&] { return jobs().size() == 1; }));
    const auto job = jobs().front();
    EXPECT_EQ(left(*job), 900);
    passSeconds(100);
    EXPECT_EQ(left(*job), 800) << "on the virtual clock";

    // A member of an alliance asks it for help first.
    ASSERT_EQ(TimeQueueLogic::getQueueSpeedupType(job->type, left(*job), job->isUseHelp() > 0),
              SpeedupType::HELP);
    queues().speedUp(job->id, SpeedupType::HELP);
    ASSERT_TRUE(pump([&] { return job->isUseHelp() == 1; }));
    EXPECT_EQ(TimeQueueLogic::getQueueSpeedupType(job->type, left(*job), job->isUseHelp() > 0),
              SpeedupType::ITEM);
    queues().speedUp(job->id, SpeedupType::HELP);
    ASSERT_TRUE(pump([] { return game::ErrorAlert::isOpen(); }));
    game::ErrorAlert::resetForTests();

    // The allies' help comes off the job, with its toast.
    ASSERT_TRUE(buildings->allyHelps(job->id.value(), 120));
    ASSERT_TRUE(pump([&] { return job->speedUpTime == 120; }));
    EXPECT_EQ(left(*job), 680);
    std::vector<std::string> toasts;
    for (const auto& request : game::HintView::saveArray())
        toasts.push_back(request.words + "|" + request.title);
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Your allies helped|Help"), toasts.end());

    // An item takes five minutes off.
    queues().speedUp(job->id, SpeedupType::ITEM, 210002, 300);
    ASSERT_TRUE(pump([&] { return job->speedUpTime == 420; }));
    EXPECT_EQ(left(*job), 380);
    // Helping one's own job is refused.
    queues().helpQueue(job->id);
    EXPECT_EQ(errorShown(), "Not your own");

    take();
    const uint32_t stone = state->amount(103);
    queues().requestRemoveQueue(job->id);
    ASSERT_TRUE(pump([&] { return jobs().empty() && slot(5)->status == 0; }));
    EXPECT_EQ(slot(5)->level, 2u) << "a cancelled upgrade leaves the level";
    // And gives back half the level's stone (900), as the cancel dialog's "part of the resources".
    EXPECT_EQ(state->amount(103), stone + 450);
    EXPECT_TRUE(pump([&] { return game::CityData::player->stone == stone + 450; }))
        << game::CityData::player->stone;
    EXPECT_EQ(take(), (std::vector<std::string>{"main_time_queue_update", "cityBuildUpdateInfo(5)"}));
}

// The server's production as the client is told it: the quarry's level makes stone an hour, the
// mine being built nothing yet, every resource is stored up to the capacity, and the stone the
// server holds grows with the clock at the rate told (the counter the client predicts from it is the
// newcomer's road's); a finished level tells the new rate.
TEST_F(CityRoadsAgainstThePeerTest, TheCityIsToldItsProductionAndStorageAndItsStoneGrowsWithTheClock) {
    testpeer::PeerProduction production(*peer, *state, *buildings);
    production.capacity = 2000000;
    buildings->secondsPerLevel = 10;
    loginAndSettle();
    const auto attribute = [](uint32_t index) { return game::CityData::player->userAtts[index]; };
    ASSERT_TRUE(pump([&] { return attribute(10) == 200; })) << "the quarry's level 2 makes 200 stone an hour";
    EXPECT_EQ(attribute(11), 0u) << "the mine being built makes nothing yet";
    EXPECT_EQ(attribute(4), 2000000u) << "what the stone store holds";
    const uint32_t stone = state->amount(103);
    passSeconds(360);
    EXPECT_EQ(state->amount(103), stone + 20) << "a tenth of an hour's 200";
    // The quarry's level 3 makes 300 an hour from its end on.
    city().cityBuildUpgrade(slot(5)->id, 3);
    ASSERT_TRUE(pump([&] { return jobs().size() == 1; }));
    passSeconds(30);  // its 10 s a level
    buildings->finishDue();
    ASSERT_TRUE(pump([&] { return attribute(10) == 300; }));
    const uint32_t after = state->amount(103);
    passSeconds(360);
    EXPECT_EQ(state->amount(103), after + 30);
    // The store is full at its capacity.
    production.capacity = after + 40;
    passSeconds(3600);
    EXPECT_EQ(state->amount(103), after + 40);
}

}  // namespace
