/*
 * Covers what happens between opening the app and showing the game: choosing an aspect class and
 * scale from the screen size, building the stage with its root and main sprite, measuring the
 * frame rate and registering the font. startStage() publishes its results through the statics of
 * StageConstants and GameConfig, which the tests read back. Those statics are shared by the whole
 * process, so tests that change them put them back at the end.
 */
#include <gtest/gtest.h>

#include "engine/configs/StageConstants.h"
#include "engine/core/FPS.h"
#include "engine/core/GameConfig.h"
#include "engine/core/QuorvelStarup.h"
#include "engine/font/FontLibrary.h"
#include "runtime/app/App.h"
#include "runtime/app/Device.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/FontManager.h"

using namespace engine;

namespace {

struct AspectCase {
    double width, height;
    const char* ratio;
    double scale, stageWidth, stageHeight;
};

// The class follows from the long side over the short side, and a boundary value belongs to the
// wider class: 960 by 640 is exactly 1.5 and gives "32", while 1535 by 1024 falls just short and
// gives "43". The scale is the short side over 768 for "43" and over 640 for the other classes
// here, so 1535 by 1024 scales by 1024 / 768 and its stage is 1535 * 768 / 1024 = 1151.25 wide.
TEST(QuorvelStarupTest, AspectClassesAndScales) {
    const AspectCase cases[] = {
        {1136, 640, "169", 1, 1136, 640},
        {1920, 1080, "169", 1.6875, 1137.777, 640},
        {2048, 1536, "43", 2, 1024, 768},
        {1024, 768, "43", 1, 1024, 768},
        {960, 640, "32", 1, 960, 640},         // exactly 1.5
        {1280, 800, "1610", 1.25, 1024, 640},  // exactly 1.6
        {800, 480, "159", 0.75, 1066.666, 640},
        {1190, 700, "169", 1.09375, 1088, 640},  // exactly 1.7
        {640, 1136, "169", 1, 640, 1136},        // portrait: same class, the width stays the short side
        {1535, 1024, "43", 1024.0 / 768, 1151.25, 768},
    };
    for (const AspectCase& c : cases) {
        QuorvelStarup::Aspect a = QuorvelStarup::chooseAspect(c.width, c.height);
        EXPECT_EQ(a.ratio, c.ratio) << c.width << "x" << c.height;
        EXPECT_NEAR(a.scale, c.scale, 1e-9) << c.width << "x" << c.height;
        EXPECT_NEAR(a.stageWidth, c.stageWidth, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(a.stageHeight, c.stageHeight, 1e-3) << c.width << "x" << c.height;
    }
    EXPECT_THROW(QuorvelStarup::chooseAspect(0, 640), std::invalid_argument);
}

class StartStageTest : public ::testing::Test {
protected:
    void TearDown() override {
        StageConstants::resetForTests();
        GameConfig::resetForTests();
        rt::Device::getInstance().resetForTests();
    }
    // The factory captures the fixture, counts its calls and keeps the sprite it made, so a test
    // can check that it ran once and where the sprite was attached.
    QuorvelStarup::MainClass mainClass() {
        return [this] {
            ++made;
            game = std::make_shared<rt::Sprite>();
            return game;
        };
    }
    int made = 0;
    std::shared_ptr<rt::Sprite> game;
};

TEST_F(StartStageTest, SizesTheStageAndHandsTheRootItsMainClass) {
    rt::App app(rt::AppOptions{.width = 1920, .height = 1080, .headless = true});
    QuorvelStarup starup(app);
    // The second argument turns on the statistics overlay; the third takes the size from the app's
    // window instead of the device screen.
    starup.startStage(mainClass(), false, true);
    EXPECT_EQ(GameConfig::LANGUAGE, "zh-CN");
    EXPECT_EQ(GameConfig::LANGUGAE_PATH, "locale/zh-CN/");
    EXPECT_EQ(GameConfig::WIDTH_HEIGHT_RATIO, "169");
    EXPECT_DOUBLE_EQ(StageConstants::scale, 1.6875);
    EXPECT_NEAR(StageConstants::stageWidth, 1137.78, 0.01);
    EXPECT_DOUBLE_EQ(StageConstants::stageHeight, 640);
    EXPECT_DOUBLE_EQ(app.stage().stageHeight(), 640);
    EXPECT_EQ(StageConstants::nativeStage, app.stagePtr());
    EXPECT_EQ(StageConstants::frameJuggler(), app.jugglerPtr());
    ASSERT_TRUE(StageConstants::appRoot);
    EXPECT_EQ(StageConstants::appRoot->parent(), &app.stage());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(game->parent(), StageConstants::appRoot.get());
    EXPECT_TRUE(app.stage().overlays().empty());
    // A stage can be started only once per starup object; a second call throws.
    EXPECT_THROW(starup.startStage(mainClass()), std::logic_error);
}

TEST_F(StartStageTest, WithoutPcTheDeviceScreenDecidesAndDebugShowsStatistics) {
    rt::Device::getInstance().setScreenSize(2048, 1536);
    rt::App app(rt::AppOptions{.width = 1024, .height = 768, .headless = true});
    QuorvelStarup starup(app);
    starup.startStage(mainClass(), true, false);
    EXPECT_EQ(GameConfig::WIDTH_HEIGHT_RATIO, "43");
    // Only the scale tells the two sizes apart: the 1024 by 768 window would also give "43" and a
    // width of 1024, but with scale 1.
    EXPECT_DOUBLE_EQ(StageConstants::scale, 2);
    EXPECT_DOUBLE_EQ(StageConstants::stageWidth, 1024);
    ASSERT_EQ(app.stage().overlays().size(), 1u);
    const auto& stats = app.stage().overlays().front();
    EXPECT_DOUBLE_EQ(stats->scaleX(), 1.5);
    EXPECT_NEAR(stats->x() + stats->width(), 1024, 1e-6);  // top right
    app.advanceFrame(1.0 / 60);
}

TEST(FPSTest, MeasuresOverWindowsOfHalfASecond) {
    auto stage = std::make_shared<rt::Stage>(100, 100);
    StageConstants::nativeStage = stage;
    FPS::resetForTests();
    FPS& fps = FPS::getInstance();
    fps.initialize();
    EXPECT_EQ(fps.currentFps(), 0);
    for (int i = 0; i < 4; ++i) stage->advanceTime(0.125);  // exactly 0.5 s: not yet over the window
    EXPECT_EQ(fps.currentFps(), 0);
    // The fifth frame brings the window to 0.625 s, past the half second, so the rate becomes 5 /
    // 0.625 = 8.
    stage->advanceTime(0.125);
    EXPECT_DOUBLE_EQ(fps.currentFps(), 5 / 0.625);
    for (int i = 0; i < 6; ++i) stage->advanceTime(0.1);  // 0.6 s
    EXPECT_NEAR(fps.currentFps(), 10, 1e-9);
    FPS::resetForTests();
    StageConstants::resetForTests();
}

TEST(FontLibraryTest, EmbeddedFontNameAndItsRegistration) {
    EXPECT_EQ(FontLibrary::fontName(), "shsc_regular");
    FontLibrary::isEmbed = false;
    EXPECT_EQ(FontLibrary::fontName(), "Verdana");
    // The flag is static, so it is set back before the library is built and for later tests.
    FontLibrary::isEmbed = true;
    FontLibrary library;
    EXPECT_NE(rt::FontManager::getInstance().font("shsc_regular", 12, false), nullptr);
}

}  // namespace
