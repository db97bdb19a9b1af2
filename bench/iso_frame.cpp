// One frame of the 180 x 720 country map scrolling on the software renderer
// at 1136 x 640: the camera moves, the map updates (the floor layer culls to
// its window, taking and giving back pooled floor sprites), the object layer
// of N images is sorted by depth, and the stage is drawn.
//
// What the map's two grid layers hold beyond their cells' values, as the
// camera stands in the kingdom's middle, for the kingdom and for a map no
// larger than the block of cells a layer visits around its view
// (`layers_KiB`): the layers cost what the view needs, not the kingdom
// (bench/instructions.sh compares them).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/isolib/BaseSpriteWith.h"
#include "engine/isolib/IIsoLayer.h"
#include "engine/isolib/IsoCamera.h"
#include "engine/isolib/IsoImagePool.h"
#include "engine/isolib/IsoLayer2.h"
#include "engine/isolib/IsoMap.h"
#include "engine/isolib/IsoSprite.h"
#include "engine/isolib/MapConfig.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Texture.h"

namespace {

constexpr uint32_t WIDTH = 1136, HEIGHT = 640, TILE_H = 128, ROWS = 180, COLS = 720;

// Four diamond tiles of 256 x 128 side by side.
rt::TexturePtr tileSheet() {
    rt::PixelData p;
    p.width = int(8 * TILE_H);
    p.height = int(TILE_H);
    p.rgba.resize(size_t(p.width) * size_t(p.height) * 4);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            int tile = x / int(2 * TILE_H), lx = x % int(2 * TILE_H);
            double dx = std::abs(lx + 0.5 - TILE_H), dy = std::abs(y + 0.5 - TILE_H / 2.0);
            bool inside = dx / TILE_H + dy / (TILE_H / 2.0) <= 1;
            uint8_t* px = &p.rgba[(size_t(y) * size_t(p.width) + size_t(x)) * 4];
            px[0] = uint8_t(40 + 50 * tile);
            px[1] = uint8_t(160 - 20 * tile);
            px[2] = uint8_t(x ^ y);
            px[3] = inside ? 255 : 0;
        }
    }
    return rt::Texture::fromPixels(std::move(p));
}

class FloorLayer : public engine::IsoLayer2 {
public:
    explicit FloorLayer(const std::shared_ptr<engine::IsoMap>& map) : IsoLayer2(map), _owner(map.get()) {
        _isSort = false;
    }

protected:
    std::shared_ptr<engine::IIsoDisplayObject> getIsoDisplayObject(uint32_t data) override {
        std::shared_ptr<engine::IsoSprite> sprite;
        if (_idle.empty()) {
            sprite = std::make_shared<engine::IsoSprite>(TILE_H);
        } else {
            sprite = std::move(_idle.back());
            _idle.pop_back();
        }
        sprite->setFloorTexture(_owner->getTexture(data));
        return sprite;
    }
    void putIsoDisplayObject(const std::shared_ptr<engine::IIsoDisplayObject>& object) override {
        _idle.push_back(std::static_pointer_cast<engine::IsoSprite>(object));
    }

private:
    engine::IsoMap* _owner;
    std::vector<std::shared_ptr<engine::IsoSprite>> _idle;
};

// Buildings, marches and names: free objects, depth-sorted every frame.
class ObjectLayer : public engine::BaseSpriteWith<engine::IIsoLayer> {
public:
    void setData(const std::vector<uint32_t>&) override {}
    void update() override {}
    bool isSort() const override { return true; }
};

// A stage holding a camera's view of a map of `rows` x `cols` cells, whose
// tiles are `tiles` (gid 1 on) and whose layers' cell values `fill` sets;
// `close` takes it all down with the pools it filled.
struct MapScene {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(WIDTH, HEIGHT, 0x102010);
    std::shared_ptr<engine::IsoCamera> camera = std::make_shared<engine::IsoCamera>(WIDTH, HEIGHT);
    std::shared_ptr<engine::IsoMap> map;

    MapScene(uint32_t rows, uint32_t cols, const std::vector<rt::TexturePtr>& tiles,
             const std::function<void(engine::MapConfig&)>& fill) {
        engine::IsoImagePool::resetForTests();
        // The view's arrangement: at the viewport's centre, holding the camera's container.
        camera->reset();
        auto view = stage->addChild(std::make_shared<rt::Sprite>());
        view->setX(WIDTH / 2);
        view->setY(HEIGHT / 2);
        view->addChild(camera->container());
        auto config = std::make_shared<engine::MapConfig>();
        config->numRows = rows;
        config->numCols = cols;
        config->tileWidth = 2 * TILE_H;
        config->tileHeight = TILE_H;
        engine::Pools::isoAssetsManager = std::make_shared<rt::AssetStore>();
        for (uint32_t gid = 1; gid <= tiles.size(); ++gid) {
            std::string name = "tile" + std::to_string(gid);
            engine::Pools::isoAssetsManager->addTexture(name, tiles[gid - 1]);
            config->tileData.push_back({gid, name, 0});
        }
        fill(*config);
        map = std::make_shared<engine::IsoMap>(camera, config);
        map->createTextures();
        camera->container()->addChild(map);
    }
    void close() {
        map->dispose();
        camera->dispose();
        stage->dispose();
        engine::IsoImagePool::resetForTests();
        engine::Pools::resetForTests();
    }
};

void countryMapFrame(benchmark::State& state) {
    const int objects = int(state.range(0));
    auto renderer = rt::Renderer::createOffscreen(int(WIDTH), int(HEIGHT));
    rt::TexturePtr sheet = tileSheet();
    std::vector<rt::TexturePtr> tiles;
    for (int i = 0; i < 4; ++i)
        tiles.push_back(
            rt::Texture::fromRegion(sheet, {double(i) * 2 * TILE_H, 0, 2.0 * TILE_H, double(TILE_H)}));
    MapScene scene(ROWS, COLS, tiles, [](engine::MapConfig& config) {
        config.layerData.emplace_back(size_t(ROWS) * COLS);
        for (uint32_t i = 0; i < ROWS * COLS; ++i) config.layerData[0][i] = 1 + (i * 7 + i / ROWS) % 4;
    });
    auto& [stage, camera, map] = scene;
    auto floor = std::make_shared<FloorLayer>(map);
    map->addLayer(floor);
    auto layer = std::make_shared<ObjectLayer>();
    map->addLayer(layer);

    // The camera sweeps 2048 px to the right and back at 8 px a frame; the
    // objects stand over the area it shows.
    const double startX = 20000, startY = 20000, sweep = 2048;
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    rt::TexturePtr marker = rt::Texture::solid(48, 64, 0xd0a040ff);
    for (int i = 0; i < objects; ++i) {
        auto image = layer->addChild(std::make_shared<rt::Image>(marker));
        image->setX(startX - WIDTH / 2.0 + double(next() % uint32_t(sweep + WIDTH)));
        image->setY(startY - HEIGHT / 2.0 + double(next() % HEIGHT));
    }

    int frame = 0;
    for (auto _ : state) {
        double phase = double(frame++ % 512) / 256;  // 0 .. 2
        camera->setCameraPosition(startX + sweep * (phase < 1 ? phase : 2 - phase), startY);
        map->update();
        stage->advanceTime(1.0 / 60);
        renderer->renderStage(*stage);
        renderer->flush();
    }
    state.counters["floorShown"] = double(floor->numShown());
    state.counters["drawCalls"] = renderer->drawCallCount();
    scene.close();
}

// Bytes the heap holds now.
size_t heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// range(0) rows, range(1) columns.
void layerMemory(benchmark::State& state) {
    const auto rows = uint32_t(state.range(0)), cols = uint32_t(state.range(1));
    rt::TexturePtr tile = rt::Texture::solid(int(2 * TILE_H), int(TILE_H), 0x40a040ff);
    MapScene scene(rows, cols, {tile}, [&](engine::MapConfig& config) {
        // The ground everywhere, and features on one cell in seven.
        config.layerData.emplace_back(size_t(rows) * cols, 1);
        config.layerData.emplace_back(size_t(rows) * cols, 0);
        for (size_t i = 0; i < config.layerData[1].size(); i += 7) config.layerData[1][i] = 1;
    });
    auto& [stage, camera, map] = scene;
    // The camera on the kingdom's middle cell.
    const double middleX = double(rows) * TILE_H, middleY = double(cols) * TILE_H / 4;
    camera->setCameraPosition(middleX, middleY);

    const size_t before = heapBytes();
    auto floor = std::make_shared<FloorLayer>(map);
    map->addLayer(floor);
    auto features = std::make_shared<FloorLayer>(map);
    map->addLayer(features);
    for (auto _ : state) {
        map->update();
        stage->advanceTime(1.0 / 60);
    }
    // The cells' values, which each layer keeps, are the map's; the rest is the layers'.
    const size_t values = 2 * size_t(rows) * cols * sizeof(uint32_t);
    const size_t held = heapBytes() - before;
    state.counters["layers_KiB"] = double(held > values ? held - values : 0) / 1024;
    state.counters["shown"] = double(floor->numShown() + features->numShown());
    scene.close();
}

}  // namespace

BENCHMARK(layerMemory)
    ->ArgNames({"rows", "cols"})
    ->Args({2 * engine::IsoLayer2::SCAN_HALF, 2 * engine::IsoLayer2::SCAN_HALF})
    ->Args({ROWS, COLS})
    ->Iterations(3);
BENCHMARK(countryMapFrame)->ArgName("objects")->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);
