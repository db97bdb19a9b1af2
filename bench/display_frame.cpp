// One frame of the display tree (update and draw) on the software renderer at
// 1136 x 640: many images from one atlas, and many text fields. The images
// frame carries its anchor: raw SDL drawing the same quads from the same
// atlas, with the same scale and colour settings, on the same kind of
// renderer; `ratio_to_sdl` is the tree's time over SDL's. A text field's cost
// follows its glyphs, not its box: 40 fields reading "Lv.12" in boxes 550 px
// wide beside the same in boxes 60 px wide, a frame of them standing and a
// frame in which each is written anew (bench/instructions.sh compares them).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Instructions.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/TextureAtlas.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int WIDTH = 1136, HEIGHT = 640;
constexpr int CELL = 32;
constexpr uint32_t STAGE_COLOR = 0x202020;

// 512 x 512 of 16 x 16 cells, each 32 x 32 with its own colour and a soft edge.
rt::PixelData atlasPixels() {
    rt::PixelData p;
    p.width = p.height = 512;
    p.rgba.resize(size_t(512) * 512 * 4);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            size_t i = (size_t(y) * 512 + size_t(x)) * 4;
            int cell = (y / CELL) * 16 + x / CELL;
            int cx = x % CELL, cy = y % CELL;
            bool edge = cx < 2 || cy < 2 || cx > 29 || cy > 29;
            p.rgba[i] = uint8_t(cell);
            p.rgba[i + 1] = uint8_t(255 - cell);
            p.rgba[i + 2] = uint8_t(x ^ y);
            p.rgba[i + 3] = edge ? 128 : 255;
        }
    }
    return p;
}

rt::TextureAtlas makeAtlas() {
    rt::TextureAtlas atlas(rt::Texture::fromPixels(atlasPixels()));
    for (int cell = 0; cell < 256; ++cell)
        atlas.addRegion("cell_" + std::to_string(1000 + cell),
                        {double(cell % 16) * CELL, double(cell / 16) * CELL, CELL, CELL});
    return atlas;
}

// Where image `i` lies in frame `frame`, for both roads.
struct Layout {
    std::vector<int> y;
    static int x(size_t i, int frame) { return int((i * 7 + size_t(frame)) % (WIDTH - CELL)); }
};

Layout makeLayout(int count) {
    Layout layout;
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < count; ++i) {
        next();  // the first position is moved every frame
        layout.y.push_back(int(next() % (HEIGHT - CELL)));
    }
    return layout;
}

// The same frame drawn with SDL alone: the atlas uploaded as the renderer
// uploads textures (RGBA, blended, linear scaling), a clear to the stage's
// colour, one copy per image at scale 1 in white at full alpha.
class RawSdlFrame {
public:
    explicit RawSdlFrame(const Layout& layout) : _layout(layout) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        rt::PixelData p = atlasPixels();
        _atlas =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
        SDL_UpdateTexture(_atlas, nullptr, p.rgba.data(), p.width * 4);
        SDL_SetTextureBlendMode(_atlas, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_atlas, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(_atlas, 255, 255, 255);
        SDL_SetTextureAlphaMod(_atlas, 255);
    }
    ~RawSdlFrame() {
        SDL_DestroyTexture(_atlas);
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    RawSdlFrame(const RawSdlFrame&) = delete;
    RawSdlFrame& operator=(const RawSdlFrame&) = delete;

    void draw(int frame) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, (STAGE_COLOR >> 16) & 0xff, (STAGE_COLOR >> 8) & 0xff,
                               STAGE_COLOR & 0xff, 0xff);
        SDL_RenderClear(_renderer);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        for (size_t i = 0; i < _layout.y.size(); ++i) {
            int cell = int(i % 256);
            SDL_Rect src{(cell % 16) * CELL, (cell / 16) * CELL, CELL, CELL};
            SDL_FRect dst{float(Layout::x(i, frame)), float(_layout.y[i]), CELL, CELL};
            SDL_RenderCopyF(_renderer, _atlas, &src, &dst);
        }
        SDL_RenderFlush(_renderer);
    }

private:
    const Layout& _layout;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _atlas = nullptr;
};

class TreeFrame {
public:
    explicit TreeFrame(const Layout& layout)
        : _renderer(rt::Renderer::createOffscreen(WIDTH, HEIGHT)),
          _stage(std::make_shared<rt::Stage>(WIDTH, HEIGHT, STAGE_COLOR)),
          _atlas(makeAtlas()) {
        std::vector<rt::TexturePtr> frames = _atlas.getTextures("cell_");
        for (size_t i = 0; i < layout.y.size(); ++i) {
            auto image = _stage->addChild(std::make_shared<rt::Image>(frames[i % frames.size()]));
            image->setY(layout.y[i]);
            _images.push_back(image);
        }
    }
    ~TreeFrame() { _stage->dispose(); }
    TreeFrame(const TreeFrame&) = delete;
    TreeFrame& operator=(const TreeFrame&) = delete;

    // Update (every image moves a little) and draw.
    void draw(int frame) {
        for (size_t i = 0; i < _images.size(); ++i) _images[i]->setX(Layout::x(i, frame));
        _stage->advanceTime(1.0 / 60);
        _renderer->renderStage(*_stage);
        _renderer->present();
    }
    int drawCalls() const { return _renderer->drawCallCount(); }

private:
    std::unique_ptr<rt::Renderer> _renderer;
    std::shared_ptr<rt::Stage> _stage;
    rt::TextureAtlas _atlas;
    std::vector<std::shared_ptr<rt::Image>> _images;
};

template <typename Frame>
double timed(Frame& frame, int number) {
    auto start = std::chrono::steady_clock::now();
    frame.draw(number);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The benchmark's time is the tree's frame; SDL's frame is timed beside it,
// alternating, so that a busy machine slows both alike.
void imagesFrame(benchmark::State& state) {
    Layout layout = makeLayout(int(state.range(0)));
    TreeFrame tree(layout);
    RawSdlFrame raw(layout);
    int frame = 0;
    tree.draw(++frame);
    raw.draw(frame);
    double treeSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        ++frame;
        double seconds = timed(tree, frame);
        state.SetIterationTime(seconds);
        treeSeconds += seconds;
        rawSeconds += timed(raw, frame);
    }
    {
        bench::InstructionPhase phase("display tree");
        for (int i = 1; i <= 3; ++i) tree.draw(frame + i);
    }
    {
        bench::InstructionPhase phase("raw SDL");
        for (int i = 1; i <= 3; ++i) raw.draw(frame + i);
    }
    double frames = double(state.iterations());
    state.counters["drawCalls"] = tree.drawCalls();
    state.counters["tree_ms"] = treeSeconds / frames * 1000;
    state.counters["sdl_ms"] = rawSeconds / frames * 1000;
    state.counters["ratio_to_sdl"] = treeSeconds / rawSeconds;
}

void textFieldsFrame(benchmark::State& state) {
    bool changing = state.range(0) != 0;
    auto renderer = rt::Renderer::createOffscreen(WIDTH, HEIGHT);
    auto stage = std::make_shared<rt::Stage>(WIDTH, HEIGHT, STAGE_COLOR);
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
        renderer->present();
    }
    state.counters["drawCalls"] = renderer->drawCallCount();
    stage->dispose();
}

// range(0): the boxes' width. One frame as the fields stand, and one frame
// in which every field's text changes and changes back (laid out and drawn
// again, as a level or a timer does).
void textBoxesFrame(benchmark::State& state) {
    const double boxWidth = double(state.range(0));
    auto renderer = rt::Renderer::createOffscreen(WIDTH, HEIGHT);
    auto stage = std::make_shared<rt::Stage>(WIDTH, HEIGHT, STAGE_COLOR);
    std::vector<std::shared_ptr<rt::TextField>> fields;
    for (int i = 0; i < 40; ++i) {
        auto field =
            stage->addChild(std::make_shared<rt::TextField>(boxWidth, 30, "Lv.12", "ui", 18, 0xffffff));
        field->setX((i % 2) * (WIDTH / 2));
        field->setY((i / 2) * 31);
        fields.push_back(field);
    }
    renderer->renderStage(*stage);  // first layout outside the timing
    auto frame = [&] {
        stage->advanceTime(1.0 / 60);
        renderer->renderStage(*stage);
        renderer->present();
    };
    bool written = false;
    auto rewrite = [&] {
        written = !written;
        for (auto& f : fields) f->setText(written ? "Lv.13" : "Lv.12");
        frame();
    };
    for (auto _ : state) frame();
    const std::string width = std::to_string(state.range(0));
    {
        const std::string name = "text frame " + width;
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < 3; ++i) frame();
    }
    {
        const std::string name = "text written " + width;
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < 4; ++i) rewrite();
    }
    state.counters["drawCalls"] = renderer->drawCallCount();
    stage->dispose();
}

}  // namespace

BENCHMARK(textBoxesFrame)->ArgName("box")->Arg(60)->Arg(550)->Unit(benchmark::kMillisecond);
BENCHMARK(imagesFrame)->Arg(2000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(textFieldsFrame)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
