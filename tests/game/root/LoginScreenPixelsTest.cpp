#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "RootFixture.h"
#include "engine/display/JTextField.h"
#include "engine/scene/LoginScene.h"
#include "game/customUI/loading/LoginLoading.h"
#include "game/module/login/LoginMain.h"
#include "game/module/login/view/SDKLoginButton.h"
#include "runtime/io/File.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/Renderer.h"

namespace roottest {
namespace {

uint8_t channel(uint32_t rgba, int shift) {
    return static_cast<uint8_t>((rgba >> shift) & 0xff);
}
uint32_t darkened(uint32_t rgba, double keep) {
    auto part = [&](int shift) { return static_cast<uint32_t>(channel(rgba, shift) * keep + 0.5) << shift; };
    return part(24) | part(16) | part(8) | 0xff;
}
// Pixels of a stage rectangle near a colour, in every channel.
int countNear(const rt::PixelData& shot, const rt::Rectangle& box, uint32_t rgb, int tolerance) {
    int count = 0;
    for (int y = int(box.y); y < int(box.y + box.height); ++y)
        for (int x = int(box.x); x < int(box.x + box.width); ++x)
            if (testsupport::colorNear(shot.pixel(x, y), (rgb << 8) | 0xff, tolerance)) ++count;
    return count;
}

class LoginScreenPixelsTest : public RootFixture {};

// At 1136 x 640 the stage is drawn 1:1, so stage units are pixels.
TEST_F(LoginScreenPixelsTest, TheLoginScreenAsDrawn) {
    set("splash", "false");
    start();
    ASSERT_TRUE(toLoginScreen());
    frames(2);
    const rt::PixelData shot = app->snapshot();
    ASSERT_EQ(shot.width, 1136);
    ASSERT_EQ(shot.height, 640);

    // The background picture, lying on the bottom edge.
    auto bgBytes = rt::File::readAll(fs::path(testsupport::sampleAppDir()) / "assets/LoginBg.jpg");
    auto bg = rt::ImageCodec::decode(bgBytes);
    ASSERT_TRUE(bg);
    const int bgX = (1136 - bg->width) / 2, bgY = 640 - bg->height;
    auto background = [&](int x, int y) { return bg->pixel(x - bgX, y - bgY); };
    for (auto [x, y] : {std::pair{40, 200}, {1100, 120}, {40, 520}, {1100, 420}})
        EXPECT_TRUE(testsupport::colorNear(shot.pixel(x, y), background(x, y), 4)) << x << "," << y;

    // The notice band: 70 % black over the background along the bottom edge.
    const auto& hint = root()->loginMain()->hint();
    ASSERT_TRUE(hint);
    const int hx = int(hint->x()) + 6, hy = int(hint->y()) + 4;
    EXPECT_EQ(hint->y() + game::LoginMain::HINT_HEIGHT, 640);
    EXPECT_TRUE(testsupport::colorNear(shot.pixel(hx, hy), darkened(background(hx, hy), 0.3), 4));
    // Its white text lies in its middle.
    EXPECT_GT(countNear(shot, {hint->x() + 200, hint->y(), 240, game::LoginMain::HINT_HEIGHT}, 0xFFFFFF, 40),
              50);

    // The channel's logo in its gold, where the scene lays it out: the publisher's code keeps it there.
    EXPECT_GT(countNear(shot, {400, engine::LoginScene::LOGO_Y + 20, 336, 90}, 0xE0C890, 24), 200);
    EXPECT_EQ(countNear(shot, {400, 0, 336, engine::LoginScene::LOGO_Y}, 0xE0C890, 24), 0);

    // The version text, white, at the bottom right above the band's top edge.
    const auto& version = game::LoginLoading::getInstance()->versionTxt();
    const rt::Rectangle box = version->getBounds(&app->stage());
    EXPECT_GE(box.x + box.width, 1130);
    EXPECT_LE(box.y + box.height, 600);
    EXPECT_GT(countNear(shot, box, 0xFFFFFF, 60), 10);

    // The gauge is hidden: its place shows the background.
    auto gauge = loadingGauge();
    ASSERT_TRUE(gauge);
    const rt::Rectangle gaugeBox = gauge->getBounds(&app->stage());
    for (int x = int(gaugeBox.x) + 4; x < int(gaugeBox.x) + 120; x += 23) {
        const int y = int(gaugeBox.y + 12);
        EXPECT_TRUE(testsupport::colorNear(shot.pixel(x, y), background(x, y), 4)) << x << "," << y;
    }

    // The start button stands out from the background.
    const auto& button = root()->loginMain()->startButton();
    ASSERT_TRUE(button);
    const rt::Rectangle buttonBox = button->getBounds(&app->stage());
    const int cx = int(buttonBox.x + 12), cy = int(buttonBox.y + buttonBox.height / 2);
    EXPECT_FALSE(testsupport::colorNear(shot.pixel(cx, cy), background(cx, cy), 40));
}

// Frames in which nothing on the login screen changes draw nothing: the
// picture stays the one a full redraw gives, and a change is drawn.
TEST_F(LoginScreenPixelsTest, IdleFramesKeepTheLoginScreenAsAFullRedrawShowsIt) {
    set("splash", "false");
    start();
    ASSERT_TRUE(toLoginScreen());
    frames(10);
    const int64_t drawn = app->drawnFrameCount();
    frames(120);
    EXPECT_EQ(app->drawnFrameCount(), drawn);
    const rt::PixelData kept = app->renderer().readPixels();
    EXPECT_EQ(kept.rgba, app->snapshot().rgba);

    const auto& hint = root()->loginMain()->hint();
    ASSERT_TRUE(hint);
    hint->setVisible(false);
    frames(1);
    EXPECT_GT(app->drawnFrameCount(), drawn);
    const rt::PixelData changed = app->renderer().readPixels();
    EXPECT_NE(changed.rgba, kept.rgba);
    EXPECT_EQ(changed.rgba, app->snapshot().rgba);
}

}  // namespace
}  // namespace roottest
