// The city's decorations: walkers added and removed by the bus and walking
// their paths, the weather's draws, and the harvest bubble's fill and flight.

#include <gtest/gtest.h>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/loading/MovieClipManager.h"
#include "game/common/HudHooks.h"
#include "game/common/ResourceUpManager.h"
#include "game/common/ResourceUpVo.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/module/map/city/view/ResourceUpImg.h"
#include "game/module/map/city/view/Weather.h"
#include "game/module/map/civilian/Civilian.h"
#include "game/module/map/civilian/CivilianManager.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/app/Random.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/Touch.h"
#include "support/UiPackSupport.h"

namespace {

using game::Civilian;

// Checks the small moving things of the city view without a server: walkers, weather and harvest
// bubbles. Time and chance are under the test's control, since the juggler is advanced by hand,
// the clock is set and random draws come from a fixed sequence. Walkers are driven through events
// on a fresh dispatcher or stepped directly, while the bubble reports through hooks that the tests
// replace. These parts rely on global state, so it is reset around each test.
class CityDecorationsTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The reset has to come before the juggler is set, or it would wipe it again.
        engine::StageConstants::resetForTests();
        engine::StageConstants::juggler = juggler;
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        // No frames on disk: the walkers walk without a body.
        engine::Pools::movieClipManager = std::make_shared<rt::AssetStore>();
        engine::MovieClipManager::resetForTests();
        game::CivilianManager::resetForTests();
    }
    void TearDown() override {
        game::CivilianManager::resetForTests();
        engine::MovieClipManager::resetForTests();
        // A sequence of draws set by one test would otherwise carry over into the next.
        rt::Random::resetForTests();
        engine::StageConstants::resetForTests();
        StoreTest::TearDown();
    }
    // Adds a configuration row that an add event can then name by its id. In the path string,
    // points are joined by "_" and their coordinates by "*": "0*0_100*100" runs from (0, 0) to
    // (100, 100).
    void walkerRow(uint32_t id, const std::string& paths, uint32_t loop, const std::string& name = "walker") {
        game::CivilianCfgVo row;
        row.id = id;
        row.resName = name;
        row.act = "walk";
        row.dir = "_south_east";
        row.fps = 8;
        row.paths = paths;
        row.speed = 100000;  // 10 px a step, at most ten steps a second
        row.roadLoop = loop;
        store->civilian.add(id, row);
    }
    // The id picks the configuration row, while no identifies the single walker, so one row can
    // serve several walkers.
    static void send(const std::string& type, uint32_t id, uint32_t no) {
        engine::Pools::eventDispatcher->dispatchEventWith(type, false,
                                                          std::any(game::CivilianEventData{id, no, 0}));
    }
    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
};

TEST_F(CityDecorationsTest, WalkersComeAndGoByTheirNumber) {
    walkerRow(1, "0*0_100*100", 0);
    auto layer = std::make_shared<rt::Sprite>();
    game::CivilianManager& walkers = game::CivilianManager::getInstace();
    // The layer is given and init called before the first event, so that the manager is listening
    // and has somewhere to put its walkers.
    walkers.setLayer(layer);
    walkers.init();
    send(game::EventType::CITY_CIVILIAN_ADD, 1, 4);
    send(game::EventType::CITY_CIVILIAN_ADD, 1, 4);  // the same number adds nothing
    EXPECT_EQ(walkers.civilians().size(), 1u);
    EXPECT_EQ(layer->numChildren(), 1);
    send(game::EventType::CITY_CIVILIAN_REMOVE, 1, 9);  // held by none: nothing
    EXPECT_EQ(walkers.civilians().size(), 1u);
    send(game::EventType::CITY_CIVILIAN_REMOVE, 1, 4);
    EXPECT_TRUE(walkers.civilians().empty());
    EXPECT_EQ(layer->numChildren(), 0);
    walkers.dispose();
    send(game::EventType::CITY_CIVILIAN_ADD, 1, 5);
    EXPECT_TRUE(walkers.civilians().empty()) << "a disposed manager listens no more";
}

TEST_F(CityDecorationsTest, AWalkerShuttlesOnAnOpenPathAndArrivesAtOnceOnAFlatLeg) {
    Civilian walker("walker", "walk");
    walker.setSpeed(10);
    walker.setRoad({{0, 0}, {100, 0}});
    walker.play();
    // Heading east is heading south: y is at once at least the target's, so the leg ends.
    walker.walk(0.1);
    EXPECT_EQ(walker.target(), 0u) << "a two-point open path goes back";
    EXPECT_DOUBLE_EQ(walker.x(), 100);

    Civilian climber("walker", "walk");
    climber.setSpeed(10);
    climber.setRoad({{0, 100}, {50, 0}, {100, 100}});
    // The first leg goes from (0, 100) up to (50, 0), and y grows downwards, so the walker heads
    // north-east.
    EXPECT_EQ(climber.dir(), Civilian::DIR_NW) << "north-east is drawn mirrored";
    EXPECT_TRUE(climber.mirrored());
    climber.play();
    // At the middle point of the road the walker draws whether to go on or turn back; the fixed
    // 0.9 makes it go on to point 2.
    rt::Random::useSequence({0.9});
    // Stops as soon as the target changes, so the walker is still exactly on the corner (50, 0)
    // when its position is checked. The bound of 20 steps keeps a walker that never arrives from
    // hanging the test.
    for (int i = 0; i < 20 && climber.target() == 1; ++i) climber.walk(0.1);
    EXPECT_EQ(climber.target(), 2u) << "a draw above one half goes forward";
    EXPECT_DOUBLE_EQ(climber.x(), 50);
    EXPECT_DOUBLE_EQ(climber.y(), 0);
    EXPECT_EQ(climber.dir(), Civilian::DIR_SE);
}

TEST_F(CityDecorationsTest, AWalkerNameThatLeavesTheEffectFolderLoadsNothing) {
    // The capture has to exist before the walker, because the refusal is logged while the walker
    // is being constructed.
    rt::LogCapture log;
    Civilian walker("../../secret", "walk");
    EXPECT_EQ(walker.body(), nullptr);
    bool refused = false;
    for (const std::string& line : log.lines())
        refused |= line.find("not a file of the effect folder") != std::string::npos;
    EXPECT_TRUE(refused);
}

TEST_F(CityDecorationsTest, TheWeatherDrawsSnowInWinterRainOtherwiseAndClearSkiesMostly) {
    struct Case {
        int64_t date;
        double draw;
        bool snow, rain;
        uint32_t ticks;
    };
    const int64_t january = 1767225600, march = 1772323200;  // 2026-01-01, 2026-03-01
    // The draws 0.29 and 0.3 sit on either side of the limit: below 0.3 something falls, at 0.3
    // the sky stays clear. Falling weather lasts 3 ticks and a clear sky 30.
    for (const Case& c : {Case{january, 0.29, true, false, 3}, Case{march, 0.29, false, true, 3},
                          Case{march, 0.3, false, false, 30}}) {
        SCOPED_TRACE(c.draw);
        setNow(c.date);
        // Date and draw are both set before change, which uses them to pick the weather.
        rt::Random::useSequence({c.draw});
        game::Weather weather;
        weather.change();
        EXPECT_EQ(weather.falling(weather.snow()), c.snow);
        EXPECT_EQ(weather.falling(weather.rain()), c.rain);
        EXPECT_EQ(weather.countTotal(), c.ticks);
        weather.dispose();
    }
}

TEST_F(CityDecorationsTest, TheHarvestBubbleFillsByTenthsOfTheStore) {
    struct Case {
        uint32_t value;
        const char* mode;
        int fill;
    };
    // Tenths are rounded down, so 55 of 100 gives 5, but never below 1, so an empty store still
    // shows 1. The mode "full" gives 10 whatever the value is.
    for (const Case& c :
         {Case{15, "", 1}, Case{55, "", 5}, Case{0, "", 1}, Case{100, "", 10}, Case{3, "full", 10}}) {
        EXPECT_EQ(game::ResourceUpImg::fillOf(c.value, 100, c.mode), c.fill) << c.value << c.mode;
    }
    EXPECT_EQ(game::ResourceUpImg::resourceOf(game::BuildType::FARM), 4u);
    // A building that yields no resource maps to 0.
    EXPECT_EQ(game::ResourceUpImg::resourceOf(game::BuildType::BARRACKS), 0u);

    auto bubble = std::make_shared<game::ResourceUpImg>(game::UInt64(77, 0), game::BuildType::FARM);
    // The bubble registers itself under its building's id on construction, and dispose takes it
    // out again. The manager hands back a plain pointer, so a bubble must be disposed before it
    // goes away.
    EXPECT_EQ(game::ResourceUpManager::getInstance().bubbleOf("77"), bubble.get());
    EXPECT_FALSE(bubble->visible());
    bubble->dispose();
    EXPECT_EQ(game::ResourceUpManager::getInstance().bubbleOf("77"), nullptr);
}

TEST_F(CityDecorationsTest, ATappedBubbleFliesItsResourceToItsCounterWhichPulsesAsEachLands) {
    engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
    if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
    auto toasts = std::make_shared<rt::Sprite>(), flights = std::make_shared<rt::Sprite>();
    game::HintView::resetForTests();
    game::HintView::initLay(toasts, flights);
    std::vector<uint32_t> asked, pulses;
    // Stands in for the top bar: it records which counter is asked for and gives the point the
    // icons fly to.
    game::HudHooks::counterPoint = [&asked](uint32_t code) {
        asked.push_back(code);
        return rt::Point{300, 18};
    };
    game::HudHooks::counterPulse = [&pulses](uint32_t code) { pulses.push_back(code); };
    auto bubble = std::make_shared<game::ResourceUpImg>(game::UInt64(77, 0), game::BuildType::FARM);
    bubble->setVisible(true);
    int called = 0;
    bubble->setCallBack([&called] { ++called; });

    bubble->onClick(rt::Touch(0, rt::TouchPhase::ENDED, 40, 500));
    EXPECT_EQ(asked, std::vector<uint32_t>{4}) << "the food counter";
    EXPECT_FALSE(bubble->visible());
    EXPECT_EQ(called, 1);
    ASSERT_EQ(flights->numChildren(), 8);
    // Forty steps of 0.1 s make 4 s, enough for all eight icons to land and leave the layer.
    for (int step = 0; step < 40; ++step) juggler->advanceTime(0.1);
    // The parentheses matter: this is eight entries of value 4, while braces would make the two
    // entries 8 and 4.
    EXPECT_EQ(pulses, std::vector<uint32_t>(8, 4)) << "one pulse per icon that lands";
    EXPECT_EQ(flights->numChildren(), 0);
    bubble->onClick(rt::Touch(0, rt::TouchPhase::ENDED, 40, 500));
    EXPECT_EQ(called, 1) << "the call-back runs once";

    // Without a top bar the icons land at the stage's top middle, pulsing nothing.
    game::HudHooks::resetForTests();
    bubble->onClick(rt::Touch(0, rt::TouchPhase::ENDED, 40, 500));
    for (int step = 0; step < 40; ++step) juggler->advanceTime(0.1);
    EXPECT_EQ(pulses.size(), 8u);
    bubble->dispose();
    game::HintView::resetForTests();
}

}  // namespace
