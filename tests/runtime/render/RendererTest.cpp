#include "runtime/render/Renderer.h"

#include <gtest/gtest.h>

#include <array>

#include "DrawQuad.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Stage.h"
#include "support/RenderTestSupport.h"

using namespace rt;
using rendertest::drawQuad;
using testsupport::colorNear;

TEST(RendererTest, DrawsFlatAndTexturedTrianglesWithStraightAlpha) {
    auto r = Renderer::createOffscreen(40, 20);
    r->clear(0x000000ff);
    drawQuad(*r, nullptr, 0, 0, 10, 10, 0xff0000ff);
    auto texture = Texture::solid(2, 2, 0x00ff00ff);
    drawQuad(*r, texture.get(), 10, 0, 10, 10);
    drawQuad(*r, texture.get(), 20, 0, 10, 10, 0xffffff80);  // half transparent over black
    auto tinted = Texture::solid(2, 2, 0xffffffff);
    drawQuad(*r, tinted.get(), 30, 0, 10, 10, 0x0000ffff);  // vertex colour tints the texture
    PixelData p = r->readPixels();
    EXPECT_TRUE(colorNear(p.pixel(5, 5), 0xff0000ff));
    EXPECT_TRUE(colorNear(p.pixel(15, 5), 0x00ff00ff));
    EXPECT_TRUE(colorNear(p.pixel(25, 5), 0x008000ff));
    EXPECT_TRUE(colorNear(p.pixel(35, 5), 0x0000ffff));
    EXPECT_TRUE(colorNear(p.pixel(5, 15), 0x000000ff));
}

TEST(RendererTest, ScalesLogicalUnitsToPixels) {
    auto r = Renderer::createOffscreen(40, 40, 2.0);
    r->clear(0x000000ff);
    drawQuad(*r, nullptr, 5, 5, 5, 5, 0xffffffff);  // logical 5..10 -> pixels 10..20
    PixelData p = r->readPixels();
    EXPECT_TRUE(colorNear(p.pixel(15, 15), 0xffffffff));
    EXPECT_TRUE(colorNear(p.pixel(8, 8), 0x000000ff));
    EXPECT_TRUE(colorNear(p.pixel(22, 22), 0x000000ff));
}

TEST(RendererTest, ClipRectsNestAndIntersect) {
    auto r = Renderer::createOffscreen(40, 40);
    r->clear(0x000000ff);
    r->pushClipRect({0, 0, 20, 40});
    r->pushClipRect({10, 0, 30, 20});  // intersected: 10..20 x 0..20
    drawQuad(*r, nullptr, 0, 0, 40, 40, 0xffffffff);
    r->pushClipRect({30, 30, 5, 5});  // outside the current clip: draws nothing
    drawQuad(*r, nullptr, 0, 0, 40, 40, 0xff0000ff);
    r->popClipRect();
    r->popClipRect();
    r->popClipRect();
    EXPECT_THROW(r->popClipRect(), std::logic_error);
    PixelData p = r->readPixels();
    EXPECT_TRUE(colorNear(p.pixel(15, 10), 0xffffffff));
    EXPECT_TRUE(colorNear(p.pixel(5, 10), 0x000000ff));
    EXPECT_TRUE(colorNear(p.pixel(15, 25), 0x000000ff));
    EXPECT_TRUE(colorNear(p.pixel(32, 32), 0x000000ff));
}

TEST(RendererTest, BatchesTrianglesOfOneTexture) {
    auto r = Renderer::createOffscreen(64, 64);
    auto atlas = Texture::solid(8, 8, 0xffffffff);
    auto regionA = Texture::fromRegion(atlas, {0, 0, 4, 4});
    auto regionB = Texture::fromRegion(atlas, {4, 4, 4, 4});
    auto other = Texture::solid(8, 8, 0xff00ffff);
    r->clear(0x000000ff);
    for (int i = 0; i < 10; ++i) drawQuad(*r, (i % 2 ? regionA : regionB).get(), float(i * 6), 0, 5, 5);
    r->flush();
    EXPECT_EQ(r->drawCallCount(), 1);  // regions of one atlas share its upload
    drawQuad(*r, other.get(), 0, 10, 5, 5);
    drawQuad(*r, atlas.get(), 0, 20, 5, 5);
    drawQuad(*r, nullptr, 0, 30, 5, 5);
    r->flush();
    EXPECT_EQ(r->drawCallCount(), 4);
}

TEST(RendererTest, ReuploadsChangedPixelsAndSkipsDisposedTextures) {
    auto r = Renderer::createOffscreen(20, 10);
    auto texture = Texture::solid(2, 2, 0xff0000ff);
    r->clear(0x000000ff);
    drawQuad(*r, texture.get(), 0, 0, 10, 10);
    EXPECT_TRUE(colorNear(r->readPixels().pixel(5, 5), 0xff0000ff));

    texture->setPixels(Texture::solid(2, 2, 0x0000ffff)->readPixels());
    drawQuad(*r, texture.get(), 0, 0, 10, 10);
    EXPECT_TRUE(colorNear(r->readPixels().pixel(5, 5), 0x0000ffff));

    texture->dispose();
    drawQuad(*r, texture.get(), 10, 0, 10, 10);
    EXPECT_TRUE(colorNear(r->readPixels().pixel(15, 5), 0x000000ff));
}

TEST(RendererTest, TexturesMayOutliveTheirRenderer) {
    auto texture = Texture::solid(2, 2, 0xffffffff);
    for (int round = 0; round < 3; ++round) {
        auto r = Renderer::createOffscreen(10, 10);
        r->clear(0x000000ff);
        drawQuad(*r, texture.get(), 0, 0, 10, 10);
        EXPECT_TRUE(colorNear(r->readPixels().pixel(5, 5), 0xffffffff));
    }
    EXPECT_TRUE(texture->gpuCache().handle);  // the last renderer's copy, now inert
}

TEST(RendererTest, RefusesIndicesOutsideTheVertices) {
    auto r = Renderer::createOffscreen(10, 10);
    std::array<RenderVertex, 3> v{};
    std::array<int, 3> bad = {0, 1, 3};
    std::array<int, 2> partial = {0, 1};
    std::array<int, 3> negative = {0, -1, 2};
    EXPECT_THROW(r->drawTriangles(nullptr, v, bad), std::invalid_argument);
    EXPECT_THROW(r->drawTriangles(nullptr, v, partial), std::invalid_argument);
    EXPECT_THROW(r->drawTriangles(nullptr, v, negative), std::invalid_argument);
    EXPECT_THROW(Renderer::createOffscreen(0, 10), std::invalid_argument);
}

TEST(RendererTest, RectanglesAndTrianglesDrawAlike) {
    // The software renderer copies meshes made of axis-aligned quads (a lone
    // quad, or a nine-slice's grid); a fan around a centre point still goes
    // through the triangle path. Both must give the same picture.
    // Quadrants of many texels, so that filtering at a grid cell's edge
    // (which may sample across it) stays away from the probes.
    auto texture = Texture::fromPixels(testsupport::makePixels(
        16, 16, [](int x, int y) { return x < 8 ? 0xff8000ffu : (y < 8 ? 0x00ff0080u : 0x2040ffffu); }));
    auto fan = [](float x, uint32_t color) {
        return std::array<RenderVertex, 5>{
            RenderVertex{x, 0, 0, 0, color}, RenderVertex{x + 40, 0, 1, 0, color},
            RenderVertex{x, 40, 0, 1, color}, RenderVertex{x + 40, 40, 1, 1, color},
            RenderVertex{x + 20, 20, 0.5f, 0.5f, color}};
    };
    constexpr std::array<int, 12> fanIndices = {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4};
    // A 2 x 2 grid of quads, the lower right one split over its other diagonal.
    auto grid = [](uint32_t color) {
        std::array<RenderVertex, 9> v;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                v[size_t(row * 3 + col)] =
                    RenderVertex{col * 20.0f, row * 20.0f, col * 0.5f, row * 0.5f, color};
        return v;
    };
    constexpr std::array<int, 24> gridIndices = {0, 1, 3, 1, 4, 3, 1, 2, 4, 2, 5, 4,
                                                 3, 4, 6, 4, 7, 6, 4, 5, 8, 4, 8, 7};
    struct Case {
        const Texture* texture;
        uint32_t color;
        bool useGrid;
    };
    const Case cases[] = {{texture.get(), 0xffffffff, false},
                          {texture.get(), 0x80ff40c0, false},
                          {nullptr, 0x3366cc80, false},
                          {texture.get(), 0xffffffff, true},
                          {texture.get(), 0x80ff40c0, true}};
    for (const Case& c : cases) {
        auto r = Renderer::createOffscreen(80, 40);
        r->clear(0x202020ff);
        if (c.useGrid)
            r->drawTriangles(c.texture, grid(c.color), gridIndices);
        else
            drawQuad(*r, c.texture, 0, 0, 40, 40, c.color);
        r->drawTriangles(c.texture, fan(40, c.color), fanIndices);
        PixelData p = r->readPixels();
        for (int y : {5, 15, 25, 35})
            for (int x : {5, 15, 25, 35})
                EXPECT_TRUE(colorNear(p.pixel(x, y), p.pixel(x + 40, y), 4)) << x << "," << y;
    }
}

TEST(RendererTest, AnOpaquePictureCopiedGivesWhatBlendingItGives) {
    // The same colours, once all opaque (copied) and once with one pixel a
    // shade short of opaque (blended); every other pixel must match exactly,
    // colour and alpha, over an opaque and over a see-through background.
    auto colour = [](int x, int y) {
        return uint32_t((x * 37) & 0xff) << 24 | uint32_t((y * 53) & 0xff) << 16 | 0x9900ff;
    };
    auto opaque = Texture::fromPixels(testsupport::makePixels(16, 16, colour));
    auto blended = Texture::fromPixels(testsupport::makePixels(
        16, 16, [&](int x, int y) { return x == 0 && y == 0 ? colour(x, y) - 1 : colour(x, y); }));
    for (uint32_t background : {0x204060ffu, 0x20406080u}) {
        PixelData drawn[2];
        for (int i = 0; i < 2; ++i) {
            auto r = Renderer::createOffscreen(32, 32);
            r->clear(background);
            drawQuad(*r, (i == 0 ? opaque : blended).get(), 8, 8, 16, 16);
            drawn[i] = r->readPixels();
        }
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (x != 8 || y != 8) {
                    EXPECT_EQ(drawn[0].pixel(x, y), drawn[1].pixel(x, y)) << x << "," << y;
                }
    }
}

// A faint nine-slice line whose cells the software renderer cannot copy as rectangles (a cell of no
// height) goes as a mesh, which SDL draws tinted by the mesh's colour; a picture of the same texture
// drawn after it, in that frame or the next, shows at its own colour, not the line's faintness.
TEST(RendererTest, APictureAfterAFaintMeshOfItsTextureKeepsItsOwnColour) {
    auto stage = std::make_shared<rt::Stage>(64, 32, 0x000000);
    auto texture =
        rt::Texture::fromPixels(testsupport::makePixels(32, 4, [](int, int) { return 0xff0000ffu; }));
    auto line = stage->addChild(std::make_shared<rt::Scale9Image>(texture, rt::Rectangle{4, 1, 24, 2}));
    line->setSize(60, 2);
    line->setAlpha(0.1);
    line->setY(30);
    auto picture = stage->addChild(std::make_shared<rt::Image>(texture));
    picture->setY(10);
    testsupport::OffscreenRender screen(64, 32);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        screen.render(*stage);
        EXPECT_TRUE(colorNear(screen.pixel(16, 12), 0xff0000ff));
    }
    stage->dispose();
}
