#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "IsoTestLayers.h"
#include "TmxFixture.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/isolib/BaseSpriteWith.h"
#include "engine/isolib/IsoImagePool.h"
#include "engine/isolib/IsoView.h"
#include "engine/isolib/MapType.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PinchZoomGesture.h"
#include "runtime/input/TouchProcessor.h"
#include "support/RenderTestSupport.h"

namespace isotest {

// A free layer with one big touchable quad under the map, so that touches
// anywhere on the map reach the camera's container and the map.
class TouchCatcher : public engine::BaseSpriteWith<engine::IIsoLayer> {
public:
    TouchCatcher(double width, double height) {
        auto pad = addChild(std::make_shared<rt::Quad>(width, height, 0x000000));
        pad->setAlpha(0.001);  // catches touches, draws next to nothing
    }
    void setData(const std::vector<uint32_t>&) override {}
    void update() override { ++updates; }
    bool isSort() const override { return false; }
    int updates = 0;
};

// A scene as the game's scenes use the view: a floor layer of pooled floor
// sprites, then a touch catcher, a drag rectangle and a tap image.
class TestMapView : public engine::IsoView {
public:
    using IsoView::cameraMidPos;
    using IsoView::IsoView;
    using IsoView::setCameraPos;
    using IsoView::tapImage;

    void load(const std::string& mapPath, const std::vector<std::string>& texturePaths,
              const std::vector<std::string>& atlasNames) {
        initializeByLoad(mapPath, texturePaths, atlasNames);
    }
    void setZoomLimits(double minScale, double maxScale) {
        _minScale = minScale;
        _maxScale = maxScale;
    }

    std::optional<rt::Rectangle> dragRectToSet;
    rt::TexturePtr tapTexture;
    std::optional<rt::Point> firstCamera;

    int initialized = 0;
    std::vector<rt::Point> cells;
    std::vector<rt::TouchPhase> drags;
    std::shared_ptr<StaggeredFloor> floor;
    std::shared_ptr<TouchCatcher> catcher;

protected:
    void initializeMap() override {
        IsoView::initializeMap();
        ++initialized;
        floor = std::make_shared<StaggeredFloor>(_map);
        _map->addLayer(floor);
        catcher = std::make_shared<TouchCatcher>(4000, 4000);
        _map->addLayer(catcher);
        _map->setChildIndex(catcher.get(), 0);
        if (dragRectToSet) _dragRec = dragRectToSet;
        if (tapTexture) setTapImage(tapTexture);
        if (firstCamera) setCameraPos(firstCamera->x, firstCamera->y);
    }
    void touchGrid(rt::Point& cell) override { cells.push_back(cell); }
    void dragHandler(const rt::Touch& touch) override { drags.push_back(touch.phase()); }
};

// Diamond-shaped tile pictures of one colour each, 2h x h.
inline rt::PixelData diamondPixels(int h, const std::vector<uint32_t>& colors) {
    return testsupport::makePixels(2 * h * int(colors.size()), h, [h, &colors](int x, int y) -> uint32_t {
        int tile = x / (2 * h), lx = x % (2 * h);
        // |dx| / h + |dy| / (h / 2) <= 1 around the tile's centre.
        double dx = std::abs(lx + 0.5 - h), dy = std::abs(y + 0.5 - h / 2.0);
        return dx / h + dy / (h / 2.0) <= 1 ? colors[size_t(tile)] : 0;
    });
}

// A stage, the map-tile store and a small city map on disk: 6 x 8 cells of
// tile height 32; gid 1 is green, gid 2 red, from the atlas "CityBg1".
class IsoViewFixture : public ::testing::Test {
protected:
    static constexpr uint32_t H = 32;
    static constexpr uint32_t WIDTH = 400, HEIGHT = 300;

    void SetUp() override {
        rt::Clock::resetForTests();
        rt::PinchZoomGesture::resetForTests();
        engine::Pools::resetForTests();
        engine::StageConstants::resetForTests();
        engine::IsoImagePool::resetForTests();
        engine::Pools::isoAssetsManager = std::make_shared<rt::AssetStore>();
        engine::StageConstants::juggler = juggler;

        const std::string tileSets =
            R"(<tileset firstgid="1" name="grass"/><tileset firstgid="2" name="road"/>)";
        files.write("map/city.tmx", mapXml(6, 8, 2 * H, H, tileSets, {cells}));
        files.write("map/CityBg1.png", testsupport::encodePng(diamondPixels(H, {0x00c000ff, 0xc00000ff})));
        files.write(
            "map/CityBg1.xml",
            R"(<TextureAtlas imagePath="CityBg1.png"><SubTexture name="grass" x="0" y="0" width="64" height="32"/>)"
            R"(<SubTexture name="road" x="64" y="0" width="64" height="32"/></TextureAtlas>)");
    }
    void TearDown() override {
        if (view) view->dispose();
        stage->dispose();
        engine::IsoImagePool::resetForTests();
        engine::StageConstants::resetForTests();
        engine::Pools::resetForTests();
        rt::PinchZoomGesture::resetForTests();
    }

    std::shared_ptr<TestMapView> makeView(uint32_t mapType = engine::MapType::STAGGERED) {
        view = std::make_shared<TestMapView>(WIDTH, HEIGHT, mapType);
        stage->addChild(view);
        return view;
    }
    void load(const std::string& mapFile = "map/city.tmx") {
        view->load(files.file(mapFile), {files.file("map/CityBg1.png"), files.file("map/CityBg1.xml")},
                   {"CityBg1"});
        for (int i = 0; i < 20 && engine::Pools::isoAssetsManager->isLoading(); ++i)
            engine::Pools::isoAssetsManager->update();
    }
    void frame() {
        rt::Clock::advanceMs(16);
        stage->advanceTime(0.016);
    }
    void touch(int id, rt::TouchPhase phase, double x, double y) {
        touches.enqueue(id, phase, x, y);
        touches.advanceTime(0.016);
    }
    void tap(double x, double y) {
        touch(0, rt::TouchPhase::BEGAN, x, y);
        touch(0, rt::TouchPhase::ENDED, x, y);
    }

    // Row-major: cell (x, y) at y * 6 + x. Column 0 of every row is empty.
    const std::vector<uint32_t> cells = [] {
        std::vector<uint32_t> c(6 * 8);
        for (uint32_t y = 0; y < 8; ++y)
            for (uint32_t x = 0; x < 6; ++x) c[y * 6 + x] = x == 0 ? 0 : 1 + (x + y) % 2;
        return c;
    }();
    testsupport::TempDir files;
    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(WIDTH, HEIGHT, 0x000000);
    rt::TouchProcessor touches{stage};
    std::shared_ptr<TestMapView> view;
};

}  // namespace isotest
