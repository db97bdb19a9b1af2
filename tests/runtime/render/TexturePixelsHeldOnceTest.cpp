// A picture's pixels are held once: a software renderer's copy takes them
// over from the texture, gives them back to whatever asks (another renderer,
// a hit test, a redraw), and keeps them when its renderer goes.

#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Texture.h"
#include "support/RenderTestSupport.h"

namespace {

using testsupport::OffscreenRender;

// A 16 x 8 picture: a gradient, its right half half transparent.
rt::PixelData picture() {
    return testsupport::makePixels(16, 8, [](int x, int y) {
        return uint32_t(x * 16) << 24 | uint32_t(y * 32) << 16 | 0x4000u | (x < 8 ? 0xffu : 0x80u);
    });
}

// The picture drawn at (2, 1) on a 20 x 10 stage.
struct Scene {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(20, 10, 0x000000);
    rt::TexturePtr texture = rt::Texture::fromPixels(picture());
    Scene() {
        auto image = stage->addChild(std::make_shared<rt::Image>(texture));
        image->setX(2);
        image->setY(1);
    }
    ~Scene() { stage->dispose(); }
};

TEST(TexturePixelsHeldOnceTest, ASoftwareRendererTakesThePixelsOverAndGivesThemBack) {
    Scene scene;
    rt::PixelData drawn;
    {
        OffscreenRender screen(20, 10);
        drawn = screen.render(*scene.stage);
        EXPECT_EQ(scene.texture->ownPixels(), nullptr) << "the renderer's copy holds them";
        EXPECT_EQ(scene.texture->readPixels().rgba, picture().rgba);
        EXPECT_EQ(scene.texture->pixelWidth(), 16);
        EXPECT_EQ(scene.texture->alphaAt(12, 3), 0x80);
        EXPECT_EQ(scene.texture->alphaAt(3, 3), 0xff);
        EXPECT_EQ(screen.render(*scene.stage).rgba, drawn.rgba) << "drawn again from its own copy";
    }
    // Its renderer has gone: the pixels were kept, and another renderer draws the same.
    EXPECT_EQ(scene.texture->readPixels().rgba, picture().rgba);
    EXPECT_EQ(scene.texture->alphaAt(12, 3), 0x80);
    OffscreenRender next(20, 10);
    EXPECT_EQ(next.render(*scene.stage).rgba, drawn.rgba);
}

TEST(TexturePixelsHeldOnceTest, TwoRenderersDrawOnePictureInTurn) {
    Scene scene;
    OffscreenRender first(20, 10), second(20, 10);
    const rt::PixelData drawn = first.render(*scene.stage);
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(second.render(*scene.stage).rgba, drawn.rgba) << "turn " << turn;
        EXPECT_EQ(first.render(*scene.stage).rgba, drawn.rgba) << "turn " << turn;
    }
    EXPECT_EQ(scene.texture->readPixels().rgba, picture().rgba);
}

TEST(TexturePixelsHeldOnceTest, PixelsChangedAfterTheHandOverAreDrawn) {
    Scene scene;
    OffscreenRender screen(20, 10);
    screen.render(*scene.stage);
    // New pixels of the same size, then a bleed of the picture's edges: each is drawn.
    scene.texture->setPixels(rt::Texture::solid(16, 8, 0x00ff00ff)->readPixels());
    EXPECT_EQ(screen.render(*scene.stage).pixel(5, 4), 0x00ff00ffu);
    scene.texture->setPixels(
        testsupport::makePixels(16, 8, [](int x, int) { return x == 0 ? 0xff0000ffu : 0u; }));
    screen.render(*scene.stage);
    ASSERT_EQ(scene.texture->ownPixels(), nullptr);
    scene.texture->bleedEdges();
    EXPECT_EQ(scene.texture->readPixels().pixel(1, 0), 0xff000000u)
        << "the pixel beside the edge took its colour";
    screen.render(*scene.stage);
    EXPECT_EQ(scene.texture->ownPixels(), nullptr) << "taken over again";
    EXPECT_EQ(scene.texture->readPixels().pixel(1, 0), 0xff000000u);
}

TEST(TexturePixelsHeldOnceTest, ADisposedPictureHasNoPixelsLeft) {
    Scene scene;
    OffscreenRender screen(20, 10);
    screen.render(*scene.stage);
    scene.texture->dispose();
    EXPECT_TRUE(scene.texture->readPixels().rgba.empty());
    EXPECT_EQ(scene.texture->alphaAt(3, 3), 0);
    EXPECT_EQ(screen.render(*scene.stage).pixel(5, 4), 0x000000ffu) << "nothing is drawn";
}

}  // namespace
