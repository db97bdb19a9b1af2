/*
 * Checks the progress bars in three layers: a texture cropped to a ratio, that fill centred on a
 * background, and the pair with a label. A ratio set on the outer bar is passed down to the
 * innermost one, where it becomes width and texture coordinates. Bars are built from plain
 * textures and mostly judged by their geometry; one test renders off screen to see the actual
 * pixels. There is no fixture, so the test that fills the static Pools also empties them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/Centering.h"
#include "engine/display/Gauge.h"
#include "engine/display/GaugeUseBg.h"
#include "engine/display/LabelGauge.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Stage.h"
#include "support/RenderTestSupport.h"

using namespace engine;

namespace {

// Colours are red, green, blue, alpha from the highest byte down, so the default is opaque white.
rt::TexturePtr solid(int w, int h, uint32_t rgba = 0xffffffff) {
    return rt::Texture::solid(w, h, rgba);
}

TEST(GaugeTest, RatioIsClampedAndCropsTheTexture) {
    // Out-of-range values go to the nearer end and NaN goes to 0. NaN needs its own case because
    // every ordered comparison with it is false.
    const std::pair<double, double> cases[] = {{1.5, 1}, {-0.2, 0}, {0.25, 0.25}, {NAN, 0}, {1, 1}};
    for (const auto& [value, ratio] : cases) {
        Gauge gauge(solid(40, 10));
        // NaN marks a ratio that was never set, which keeps it apart from an empty bar at 0.
        EXPECT_TRUE(std::isnan(gauge.ratio()));
        gauge.setRatio(value);
        EXPECT_DOUBLE_EQ(gauge.ratio(), ratio) << value;
        EXPECT_DOUBLE_EQ(gauge.width(), 40 * ratio) << value;
        // Vertices 1 and 3 are the right-hand corners. Width and texture coordinate shrink by the
        // same ratio, at 0.25 to 10 pixels and 0.25, so the picture is cut and not squeezed.
        EXPECT_DOUBLE_EQ(gauge.texCoords(1).x, ratio) << value;
        EXPECT_DOUBLE_EQ(gauge.texCoords(3).x, ratio) << value;
        EXPECT_DOUBLE_EQ(gauge.texCoords(3).y, 1) << value;
    }
}

TEST(GaugeTest, ShowsTheLeftPartUnstretched) {
    // Red on the left half of the texture, green on the right.
    auto texture = rt::Texture::fromPixels(
        testsupport::makePixels(40, 10, [](int x, int) { return x < 20 ? 0xff0000ffu : 0x00ff00ffu; }));
    auto stage = std::make_shared<rt::Stage>(64, 16, 0x000000);
    auto gauge = std::make_shared<Gauge>(texture);
    stage->addChild(gauge);
    // 0.75 of 40 leaves 30 pixels: red up to 20, green from there to 30. Squeezing the whole
    // texture into 30 pixels would put the colour border at 15, left of the first pixel read.
    gauge->setRatio(0.75);
    testsupport::OffscreenRender screen(64, 16);
    screen.render(*stage);
    EXPECT_TRUE(testsupport::colorNear(screen.pixel(17, 5), 0xff0000ff));  // squeezed, it would be green
    EXPECT_TRUE(testsupport::colorNear(screen.pixel(25, 5), 0x00ff00ff));
    EXPECT_TRUE(testsupport::colorNear(screen.pixel(35, 5), 0x000000ff));  // beyond 30: nothing
    // At 0 the bar must vanish from the next picture as well, where it was red a moment ago.
    gauge->setRatio(0);
    screen.render(*stage);
    EXPECT_TRUE(testsupport::colorNear(screen.pixel(2, 5), 0x000000ff));
}

TEST(GaugeTest, HalvesAsThirtyTwoBitWholeNumbers) {
    // The fraction is cut off first, then the shift rounds down: -3.5 becomes -3 and then -2, and
    // 7.9 becomes 7 and then 3. Numbers beyond 32 bits wrap: 4294967297 is 2^32 + 1, which becomes
    // 1 and halves to 0.
    const std::pair<double, int32_t> cases[] = {{51, 25}, {50, 25}, {-5, -3},          {-3.5, -2},
                                                {7.9, 3}, {NAN, 0}, {4294967297.0, 0}, {-1, -1}};
    for (const auto& [difference, half] : cases) EXPECT_EQ(halfShift(difference), half) << difference;
}

TEST(GaugeUseBgTest, FillIsCentredOnTheBackground) {
    GaugeUseBg gauge(solid(101, 21), solid(50, 10));
    // The background is the lower child, so the fill is drawn over it.
    EXPECT_EQ(gauge.getChildAt(0), gauge.background());
    EXPECT_EQ(gauge.getChildAt(1), gauge.gauge());
    // (101 - 50) >> 1 is 25 and (21 - 10) >> 1 is 5.
    EXPECT_DOUBLE_EQ(gauge.gauge()->x(), 25);
    EXPECT_DOUBLE_EQ(gauge.gauge()->y(), 5);
    // A fill wider than its background stands out to the left: 10 - 15 is -5, and half of that
    // rounds down to -3.
    GaugeUseBg wide(solid(10, 10), solid(15, 10));
    EXPECT_DOUBLE_EQ(wide.gauge()->x(), -3);

    // Kept here so that the fill can still be asked about once the bar has dropped its children.
    auto fill = gauge.gauge();
    gauge.dispose();
    EXPECT_TRUE(fill->isDisposed());
    EXPECT_EQ(gauge.numChildren(), 0);
}

TEST(GaugeUseBgTest, SkinsChangeToTexturesOfTheUiPack) {
    // A small pack on disk: one 30 x 10 picture cut into a region 20 wide and one 10 wide, under
    // the names the skins ask for.
    testsupport::TempDir pack;
    pack.write("ui.png",
               testsupport::encodePng(testsupport::makePixels(30, 10, [](int, int) { return 0xffffffffu; })));
    pack.write("ui.xml",
               std::string("<TextureAtlas imagePath=\"ui.png\">"
                           "<SubTexture name=\"barRed\" x=\"0\" y=\"0\" width=\"20\" height=\"10\"/>"
                           "<SubTexture name=\"bgBlue\" x=\"20\" y=\"0\" width=\"10\" height=\"10\"/>"
                           "</TextureAtlas>"));
    pack.write("pack.json",
               std::string(R"({"format": 1, "atlases": [{"image": "ui.png", "regions": "ui.xml"}],
                                            "elements": {}})"));
    Pools::swfAssetsManager = std::make_shared<rt::AssetPackRegistry>();
    bool loaded = false;
    Pools::swfAssetsManager->loadPack("UiAssets", pack.path(), [&](double ratio) { loaded = ratio >= 1; });
    // The load goes on through timers, so the clock is moved by hand. Twenty steps of 20 ms are
    // the limit; a pack that is not there by then fails the assertion below.
    for (int i = 0; i < 20 && !loaded; ++i) {
        rt::Clock::advanceMs(20);
        rt::Timer::fireDue();
    }
    ASSERT_TRUE(Pools::swfAssetsManager->hasPack("UiAssets"));

    GaugeUseBg gauge(solid(40, 12), solid(30, 8));
    // Set before the skins change, to show that a new texture keeps the ratio.
    gauge.gauge()->setRatio(0.5);
    gauge.changeSkin("bgBlue");
    gauge.changeGaugeSkin("barRed");
    EXPECT_EQ(gauge.background()->texture(), Pools::swfAsset()->getTexture("bgBlue"));
    EXPECT_EQ(gauge.gauge()->texture(), Pools::swfAsset()->getTexture("barRed"));
    EXPECT_DOUBLE_EQ(gauge.gauge()->ratio(), 0.5);
    rt::LogCapture log;
    // A name the pack does not have is logged, and the bar keeps the skin it had.
    gauge.changeSkin("none");
    EXPECT_TRUE(log.contains("[ERROR] "));
    EXPECT_EQ(gauge.background()->texture(), Pools::swfAsset()->getTexture("bgBlue"));
    Pools::resetForTests();
}

TEST(LabelGaugeTest, LabelUnderOrOverTheGauge) {
    // Without a type the label begins at the background's lower edge, y 20, and grows with its
    // text. Type 2 lays it over the bar at the bar's own fixed height.
    LabelGauge under(solid(200, 20), solid(190, 12));
    EXPECT_DOUBLE_EQ(under.label()->y(), 20);
    EXPECT_EQ(under.label()->autoSize(), rt::AutoSize::Vertical);
    EXPECT_EQ(under.label()->color(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(under.label()->width(), 200);

    LabelGauge over(solid(200, 20), solid(190, 12), 2);
    EXPECT_DOUBLE_EQ(over.label()->y(), 0);
    EXPECT_EQ(over.label()->autoSize(), rt::AutoSize::None);
    EXPECT_DOUBLE_EQ(over.label()->height(), 20);
}

// A thin bar's label stays readable; a tall bar's keeps the size its height gives.
TEST(LabelGaugeTest, LabelIsNeverSmallerThanReadable) {
    // Both types are tried at each height: at 8 the lower limit decides, at 60 the height does.
    const std::pair<int, double> cases[] = {{8, LabelGauge::MIN_LABEL_SIZE}, {60, 22}};
    for (const auto& [height, size] : cases) {
        for (int type : {1, 2}) {
            LabelGauge gauge(solid(200, height), solid(190, height), type);
            EXPECT_DOUBLE_EQ(gauge.label()->fontSize(), size) << height << " type " << type;
        }
    }
}

TEST(LabelGaugeTest, KeepsTheLastText) {
    LabelGauge gauge(solid(200, 20), solid(190, 12));
    gauge.setRatio(0.5, "loading");
    gauge.setRatio(0.6);
    EXPECT_EQ(gauge.label()->text(), "loading");
    EXPECT_DOUBLE_EQ(gauge.gauge()->gauge()->ratio(), 0.6);
    // An empty text counts as no text, so "loading" stays.
    gauge.setRatio(0.7, "");
    EXPECT_EQ(gauge.label()->text(), "loading");
    gauge.setHtmlRatio(0.8, "<b>50%</b>");
    EXPECT_EQ(gauge.label()->htmlText(), "<b>50%</b>");
    EXPECT_TRUE(gauge.label()->rendersHtml());

    auto label = gauge.label();
    gauge.dispose();
    EXPECT_TRUE(label->isDisposed());
}

// A loading screen reports its steps with the same text: only a moved bar is drawn again.
TEST(LabelGaugeTest, OnlyAStepThatMovesTheBarAsksForARedraw) {
    auto stage = std::make_shared<rt::Stage>(400, 100);
    auto gauge = std::make_shared<LabelGauge>(solid(200, 20), solid(190, 12));
    stage->addChild(gauge);
    gauge->setRatio(0.25, "loading");
    // Clears the redraw request left by building the bar and by the first ratio; otherwise the
    // check after the repeated step could not tell who asked.
    stage->markDrawn();
    gauge->setRatio(0.25, "loading");
    EXPECT_FALSE(stage->requiresRedraw());
    gauge->setRatio(0.5, "loading");
    EXPECT_TRUE(stage->requiresRedraw());
    EXPECT_EQ(gauge->label()->text(), "loading");
}

}  // namespace
