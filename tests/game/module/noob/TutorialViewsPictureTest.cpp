// The tutorial's views drawn offscreen from the sample pack at two aspect
// classes: the intro over its picture, the step-0 dialog over the intro,
// and a step's pointer over the city (a diamond hole over a building with
// the arrow above it, and a rectangular hole over a button with the arrow
// below it). With SARNHOLT_TEST_SHOTS naming a folder the frames are kept.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/noob/view/NoobZero.h"
#include "game/module/noob/view/NoodFirstMc.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/ImageCodec.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"
#include "support/TouchDriver.h"
#include "support/UiPackSupport.h"

namespace {

using game::NoobView;
using game::NoobZero;
using testsupport::colorNear;

struct Screen {
    const char* name;
    int width, height;
};

constexpr uint32_t GROUND = 0x5E8A3Aff;
constexpr uint32_t BUILDING = 0xC8A060ff;
constexpr uint32_t BUTTON = 0x3A6EA5ff;

const char* const kLanguage = R"(<language>
  <noob><step>0</step><step_0>欢迎来到萨恩霍尔特，大人！这片土地需要一位新的领主。</step_0></noob>
</language>)";

class TutorialViewsPictureTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        const Screen& screen = GetParam();
        engine::StageConstants::stageWidth = screen.width;
        engine::StageConstants::stageHeight = screen.height;
        engine::Pools::juggler = juggler;
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kLanguage));
        engine::Pools::assetsManager = std::make_shared<rt::AssetStore>();
        std::ifstream file(testsupport::sampleAppDir() + "/assets/FirstBg.jpg", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        auto pixels = rt::ImageCodec::decode(bytes);
        ASSERT_TRUE(pixels) << "the sample app's FirstBg.jpg";
        engine::Pools::assetsManager->addTexture(NoobZero::BACKGROUND,
                                                 rt::Texture::fromPixels(std::move(*pixels)));
        driver = std::make_unique<testsupport::TouchDriver>(screen.width, screen.height);
        stage = driver->stage();
        render = std::make_unique<testsupport::OffscreenRender>(screen.width, screen.height);
        // The city stand-in: its ground, a building on a plot and a button of the bar.
        city = std::make_shared<rt::Sprite>();
        city->addChild(std::make_shared<rt::Quad>(screen.width, screen.height, GROUND >> 8));
        building = std::make_shared<rt::Quad>(160, 110, BUILDING >> 8);
        building->setX(screen.width / 2 - 80);
        building->setY(screen.height / 2 - 55);
        city->addChild(building);
        button = std::make_shared<rt::Quad>(90, 90, BUTTON >> 8);
        button->setX(20);
        button->setY(screen.height - 220);
        city->addChild(button);
        stage->addChild(city);
        stage->addChild(layer);
        NoobView::initLay(layer);
        NoobZero::initLay(layer);
    }
    void TearDown() override {
        game::NoobManager::resetForTests();
        NoobView::resetForTests();
        NoobZero::resetForTests();
        game::NoobData::resetForTests();
        engine::Pools::resetForTests();
        engine::StageConstants::resetForTests();
    }
    const rt::PixelData& shoot(const std::string& name) {
        render->render(*stage);
        render->saveIfAsked(std::string("noob-") + name + "-" + GetParam().name);
        return render->pixels();
    }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    std::unique_ptr<testsupport::TouchDriver> driver;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<testsupport::OffscreenRender> render;
    std::shared_ptr<rt::Sprite> city, layer = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Quad> building, button;
};

TEST_P(TutorialViewsPictureTest, TheIntroAndTheFirstDialogOverIt) {
    const Screen& screen = GetParam();
    game::NoobData::index = 0;
    game::NoobManager::getInstance().showStep();
    ASSERT_TRUE(NoobZero::instance());
    juggler->advanceTime(2.5);  // half the scroll
    const rt::PixelData intro = shoot("intro");
    // The picture covers the city; the story's window stands in the middle.
    EXPECT_FALSE(colorNear(intro.pixel(4, 4), GROUND, 24));
    const rt::Rectangle story = NoobZero::instance()->story()->getBounds(stage.get());
    EXPECT_NEAR(story.x + story.width / 2, screen.width / 2, 1);
    const rt::Rectangle tap = NoobZero::instance()->tapScreen()->getBounds(stage.get());
    EXPECT_NEAR(tap.y + tap.height, screen.height - 20, 1);

    // The tap: the story goes and the step-0 dialog opens over the intro.
    driver->tap(screen.width / 2, screen.height / 2);
    ASSERT_TRUE(game::NoobData::zeroed);
    for (int i = 0; i < 12; ++i) juggler->advanceTime(0.1);
    const rt::PixelData dialog = shoot("step0-dialog");
    ASSERT_TRUE(NoobView::current()->tappable());
    // The dialog dims what lies under it to 40 %.
    const uint32_t under = intro.pixel(4, 4), dimmed = dialog.pixel(4, 4);
    EXPECT_NEAR(double((dimmed >> 24) & 0xff), ((under >> 24) & 0xff) * 0.4, 3);
    // (On an upright phone it is shrunk to fit between the side margins.)
    const double dialogHeight = 260 * NoobView::current()->scaleY();
    EXPECT_NEAR(NoobView::current()->y() + dialogHeight / 2, screen.height / 2.0, 1)
        << "the dialog stands in the middle";
}

TEST_P(TutorialViewsPictureTest, AStepsPointerOverTheCity) {
    const rt::Rectangle frame = building->getBounds(stage.get());
    ASSERT_TRUE(NoobView::showArrowRect(frame));  // no style: the diamond hole
    juggler->advanceTime(0.5);
    const rt::PixelData diamond = shoot("pointer-diamond");
    const int cx = int(frame.x + frame.width / 2), cy = int(frame.y + frame.height / 2);
    // The building shows through the hole's middle; the corners and the rest are darkened.
    EXPECT_TRUE(colorNear(diamond.pixel(cx, cy), BUILDING, 8));
    EXPECT_FALSE(colorNear(diamond.pixel(int(frame.x) + 3, int(frame.y) + 3), BUILDING, 40));
    EXPECT_FALSE(colorNear(diamond.pixel(4, 4), GROUND, 40));
    // The arrow stands above the frame, pointing down at it.
    const rt::Rectangle arrow = NoobView::current()->arrow()->getBounds(stage.get());
    EXPECT_LT(arrow.y, frame.y);
    EXPECT_NEAR(arrow.x + arrow.width / 2, cx, 2);

    NoobView::hideArrowRect();
    const rt::Rectangle hole = button->getBounds(stage.get());
    ASSERT_TRUE(NoobView::showArrowRect(hole, std::string("8")));
    const rt::PixelData below = shoot("pointer-button");
    EXPECT_TRUE(colorNear(below.pixel(int(hole.x) + 3, int(hole.y) + 3), BUTTON, 8)) << "a rectangular hole";
    EXPECT_FALSE(colorNear(below.pixel(cx, cy), BUILDING, 40)) << "the building is darkened now";
    EXPECT_GT(NoobView::current()->arrow()->getBounds(stage.get()).y, hole.y + hole.height);
}

// Both sides of the dialog, its own portrait's and the other's (step 501),
// stand wholly on the stage, a margin in from its edges, an upright phone's
// narrow one too.
TEST_P(TutorialViewsPictureTest, TheDialogOnEitherSideStandsOnTheStage) {
    const Screen& screen = GetParam();
    for (const std::string portrait : {"", "noobGuide/1.img"}) {
        SCOPED_TRACE(portrait.empty() ? "the default portrait" : portrait);
        ASSERT_TRUE(NoobView::show("一二三四五六七八九十一二三四五六七八九十", portrait));
        for (int i = 0; i < 12; ++i) juggler->advanceTime(0.1);
        const rt::Rectangle dialog = NoobView::current()->getBounds(stage.get());
        EXPECT_GE(dialog.x, NoobView::EDGE_MARGIN - 0.5);
        EXPECT_LE(dialog.x + dialog.width, screen.width - NoobView::EDGE_MARGIN + 0.5);
        NoobView::hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Aspects, TutorialViewsPictureTest,
                         ::testing::Values(Screen{"PhoneLandscape", 1136, 640},
                                           Screen{"PhonePortrait", 640, 1136}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
