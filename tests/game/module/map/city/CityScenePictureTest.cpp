// The home city drawn offscreen at the aspect classes, from the sample app's
// files: a built-up city with its overlays, walkers on their paths and rain.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "CitySceneFixture.h"
#include "SampleCity.h"
#include "engine/particle/ParticleManager.h"
#include "engine/particle/PexPool.h"
#include "game/data/type/BuildType.h"
#include "game/module/map/city/view/CityBuildNameLayer.h"
#include "game/module/map/city/view/Weather.h"
#include "game/module/map/civilian/Civilian.h"
#include "runtime/app/Random.h"
#include "runtime/io/AppFolders.h"
#include "support/RenderTestSupport.h"
#include "support/UiPackSupport.h"

namespace citytest {
namespace {

// Draws one built-up city offscreen at three window sizes and checks the pixels. Each Aspect sets
// the stage size before the base fixture builds the stage, and the render target uses the same
// size. The test renders the city, then the name plates, then rain, and compares the last two
// pictures, so the order of these steps matters.
struct Aspect {
    const char* code;
    int width, height;
};

class CityScenePictureTest : public CitySceneFixture, public ::testing::WithParamInterface<Aspect> {
protected:
    CityScenePictureTest() {
        // Set in the constructor because CitySceneFixture::SetUp creates the stage from these two
        // values.
        stageWidth = GetParam().width;
        stageHeight = GetParam().height;
    }
    void SetUp() override {
        CitySceneFixture::SetUp();
        if (IsSkipped()) return;
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        rt::AppFolders::getInstance().setAppFolder(testsupport::sampleAppDir());
        engine::Pools::assetsManager = std::make_shared<rt::AssetStore>();
        engine::ParticleManager::getInstance().initialize();
    }
    void TearDown() override {
        // The weather sits on the stage, so it is disposed before the base TearDown disposes the
        // stage. It is null if the test ended before the rain.
        if (weather) weather->dispose();
        engine::PexPool::resetForTests();
        rt::Random::resetForTests();
        CitySceneFixture::TearDown();
    }
    std::shared_ptr<game::Weather> weather;

    std::string languageXml() const override { return "<language><Z_LV> Lv.</Z_LV></language>"; }
    std::string namesXml() const override {
        std::string names = "<names>";
        const char* english[] = {"City Hall",  "Wall",     "Academy",  "Barracks", "Forge", "Storage",
                                 "Watchtower", "Manor",    "Hospital", "Market",   "Camp",  "Altar",
                                 "Prison",     "Treasury", "War Room", "Embassy",  "Farm",  "Lumber Mill",
                                 "Quarry",     "Mine",     "Cemetery", "Gold Mine"};
        // The bound has to match the array's 22 names. Tags count from 1: i = 0 writes buildName1,
        // City Hall, and i = 21 writes buildName22, Gold Mine.
        for (int i = 0; i < 22; ++i)
            names += "<buildName" + std::to_string(i + 1) + ">" + english[i] + "</buildName" +
                     std::to_string(i + 1) + ">";
        return names + "</names>";
    }
};

TEST_P(CityScenePictureTest, TheWalledCityWithItsOverlaysWalkersAndRain) {
    ASSERT_NO_FATAL_FAILURE(buildCity(builtCity()));
    city->addOneCivilian(0);
    seconds(9);
    EXPECT_EQ(game::CivilianManager::getInstace().civilians().size(), 17u);
    testsupport::OffscreenRender render{GetParam().width, GetParam().height};

    render.render(*stage);
    render.saveIfAsked(std::string("city-") + GetParam().code);
    // The floor covers the whole window: no black anywhere along the edges.
    const int w = GetParam().width, h = GetParam().height;
    // The stage colour is black, so a gap in the floor shows as black. The shift drops the lowest
    // byte: 0x000000ff still counts as black. At 960 x 640 the points are (2, 2), (480, 2), (957,
    // 320) and (480, 637).
    for (auto [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {w / 2, 2}, {w - 3, h / 2}, {w / 2, h - 3}})
        EXPECT_NE(render.pixel(x, y) >> 8, 0u) << x << "," << y;

    // Plates while the map is dragged, and rain over it all.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::SHOW_NAME, false, std::any(true));
    render.render(*stage);
    // Taken with the plates already showing, so they do not count as rain in the comparison below.
    const rt::PixelData dry = render.pixels();
    setNow(1772323200);  // March: rain, not snow
    // Fixes the random numbers before the weather is created; TearDown resets them.
    rt::Random::useSequence({0.1});
    weather = std::make_shared<game::Weather>();
    stage->addChild(weather);
    weather->initialize();
    EXPECT_TRUE(weather->falling(weather->rain()));
    seconds(2);
    // An ASSERT, because the next line dereferences ps().
    ASSERT_TRUE(weather->rain()->ps());
    EXPECT_GT(weather->rain()->ps()->numParticles(), 0);
    render.render(*stage);
    render.saveIfAsked(std::string("city-plates-rain-") + GetParam().code);
    int wet = 0;
    // Samples every second pixel both ways: 320 x 240 points at 960 x 640, of which more than 50
    // must differ.
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w / 2; x += 2) wet += render.pixel(x, y) != dry.pixel(x, y);
    EXPECT_GT(wet, 50) << "rain streaks over the left half";
}

// The code also names the test and its pictures, so each must be unique and use only characters
// allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Aspects, CityScenePictureTest,
                         ::testing::Values(Aspect{"32", 960, 640}, Aspect{"169", 1136, 640},
                                           Aspect{"43", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace citytest
