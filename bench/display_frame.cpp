// One frame of the display tree (update and draw) on the software renderer at
// 1136 x 640: many images from one atlas, and many text fields.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/TextureAtlas.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int WIDTH = 1136, HEIGHT = 640;

rt::TextureAtlas makeAtlas() {
    // 512 x 512 of 16 x 16 cells, each 32 x 32 with its own colour and a soft edge.
    rt::PixelData p;
    p.width = p.height = 512;
    p.rgba.resize(size_t(512) * 512 * 4);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            size_t i = (size_t(y) * 512 + size_t(x)) * 4;
            int cell = (y / 32) * 16 + x / 32;
            int cx = x % 32, cy = y % 32;
            bool edge = cx < 2 || cy < 2 || cx > 29 || cy > 29;
            p.rgba[i] = uint8_t(cell);
            p.rgba[i + 1] = uint8_t(255 - cell);
            p.rgba[i + 2] = uint8_t(x ^ y);
            p.rgba[i + 3] = edge ? 128 : 255;
        }
    }
    rt::TextureAtlas atlas(rt::Texture::fromPixels(std::move(p)));
    for (int cell = 0; cell < 256; ++cell)
        atlas.addRegion("cell_" + std::to_string(1000 + cell),
                        {double(cell % 16) * 32, double(cell / 16) * 32, 32, 32});
    return atlas;
}

void imagesFrame(benchmark::State& state) {
    int count = int(state.range(0));
    auto renderer = rt::Renderer::createOffscreen(WIDTH, HEIGHT);
    auto stage = std::make_shared<rt::Stage>(WIDTH, HEIGHT, 0x202020);
    rt::TextureAtlas atlas = makeAtlas();
    std::vector<rt::TexturePtr> frames = atlas.getTextures("cell_");
    std::vector<std::shared_ptr<rt::Image>> images;
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < count; ++i) {
        auto image = stage->addChild(std::make_shared<rt::Image>(frames[size_t(i) % frames.size()]));
        image->setX(next() % (WIDTH - 32));
        image->setY(next() % (HEIGHT - 32));
        images.push_back(image);
    }
    int frame = 0;
    for (auto _ : state) {
        // Update: every image moves a little.
        ++frame;
        for (size_t i = 0; i < images.size(); ++i)
            images[i]->setX(double((i * 7 + size_t(frame)) % (WIDTH - 32)));
        stage->advanceTime(1.0 / 60);
        renderer->renderStage(*stage);
        renderer->flush();
    }
    state.counters["drawCalls"] = renderer->drawCallCount();
    stage->dispose();
}

void textFieldsFrame(benchmark::State& state) {
    bool changing = state.range(0) != 0;
    auto renderer = rt::Renderer::createOffscreen(WIDTH, HEIGHT);
    auto stage = std::make_shared<rt::Stage>(WIDTH, HEIGHT, 0x202020);
    std::vector<std::shared_ptr<rt::TextField>> fields;
    for (int i = 0; i < 200; ++i) {
        auto field = stage->addChild(std::make_shared<rt::TextField>(
            140, 30, "Lv." + std::to_string(i) + " 城市 " + std::to_string(i * 37), "ui", 16, 0xffffff));
        field->setX((i % 8) * 142);
        field->setY((i / 8) * 25);
        fields.push_back(field);
    }
    renderer->renderStage(*stage);  // first layout outside the timing
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        if (changing)
            for (auto& f : fields) f->setText("00:00:" + std::to_string(frame % 60));
        stage->advanceTime(1.0 / 60);
        renderer->renderStage(*stage);
        renderer->flush();
    }
    state.counters["drawCalls"] = renderer->drawCallCount();
    stage->dispose();
}

}  // namespace

BENCHMARK(imagesFrame)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(textFieldsFrame)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
