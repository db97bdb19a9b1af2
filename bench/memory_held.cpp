// What the client's pictures and text hold on the heap, beside what they
// must hold (bench/instructions.sh compares them, each in a process of its
// own):
//   - the sample UI pack loaded and every one of its pictures drawn once on
//     the software renderer at 1136 x 640: the heap it holds then
//     (`heap_MiB`) beside its atlases' pixels (`pixels_MiB`), which should be
//     held once;
//   - text fields drawn in the UI font at one size, and at twelve sizes
//     (bold and regular): the heap the font faces hold (`faces_MiB`), the
//     same whatever the sizes, as the font file's faces are opened once;
//     beside it the runs of text they keep drawn (`runs_MiB`, within a budget).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SampleScene.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/FontManager.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int WIDTH = 1136, HEIGHT = 640;

double heapMiB() {
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1 << 20);
}

void picturesHeld(benchmark::State& state) {
    auto juggler = std::make_shared<rt::Juggler>();
    if (!bench::setUpSampleScene(state, juggler)) return;
    auto renderer = rt::Renderer::createOffscreen(WIDTH, HEIGHT);
    auto stage = std::make_shared<rt::Stage>(WIDTH, HEIGHT, 0x101010);
    const double before = heapMiB();
    auto registry = bench::loadSampleUiPack();
    if (!registry) {
        state.SkipWithError("the sample UI pack did not load");
        return;
    }
    auto textures = registry->getPackTextures("UiAssets");
    std::set<const rt::Texture*> roots;
    double pixels = 0;
    // Every picture once, each atlas drawn whole by its pictures.
    for (const std::string& name : textures->getTextureNames()) {
        rt::TexturePtr texture = textures->getTexture(name);
        if (!texture) continue;
        // A root's region is its whole picture.
        if (const rt::Texture* root = texture->root(); roots.insert(root).second)
            pixels += root->region().width * root->region().height * 4 / (1 << 20);
        stage->addChild(std::make_shared<rt::Image>(texture));
    }
    for (auto _ : state) renderer->renderStage(*stage);
    state.counters["heap_MiB"] = heapMiB() - before;
    state.counters["pixels_MiB"] = pixels;
    state.counters["atlases"] = double(roots.size());
    stage->dispose();
    stage.reset();
    renderer.reset();
    bench::tearDownSampleUi();
}

// range(0): how many sizes the fields draw at.
void fontsHeld(benchmark::State& state) {
    rt::FontManager::resetForTests();
    auto renderer = rt::Renderer::createOffscreen(WIDTH, HEIGHT);
    auto stage = std::make_shared<rt::Stage>(WIDTH, HEIGHT, 0x101010);
    const double before = heapMiB();
    const int sizes = int(state.range(0));
    for (int i = 0; i < 48; ++i) {
        auto field = std::make_shared<rt::TextField>(540, 40, "Lv.12 城市 Harrowgate 联盟", "ui",
                                                     14 + 2 * (i % sizes), 0xffffff, i % 2 == 1);
        field->setX((i % 2) * (WIDTH / 2));
        field->setY((i / 2) * 26);
        stage->addChild(field);
    }
    for (auto _ : state) renderer->renderStage(*stage);
    stage->dispose();
    stage.reset();
    renderer.reset();
    // What stays is the fonts': their faces, and the runs they keep drawn.
    const double runs = double(rt::FontManager::getInstance().runBytes()) / (1 << 20);
    state.counters["faces_MiB"] = heapMiB() - before - runs;
    state.counters["runs_MiB"] = runs;
    rt::FontManager::resetForTests();
}

}  // namespace

BENCHMARK(picturesHeld)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(fontsHeld)->ArgName("sizes")->Arg(1)->Arg(12)->Iterations(2)->Unit(benchmark::kMillisecond);
