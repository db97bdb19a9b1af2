/*
 * Runs a two-by-two map through texture lookup, layer data, depth sorting, disposal and the area
 * on view, then tests the image pool and the floor sprite that draws from it. The fixture fills
 * the shared asset store first, since createTextures resolves tile set names there and also fills
 * the image pool. Layers receive their cells when added to the map, and the map's update then
 * drives them. The pool and the store are static state, so tests reset them to stay independent.
 */
#include "engine/isolib/IsoMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "IsoTestLayers.h"
#include "engine/core/Pools.h"
#include "engine/isolib/BaseSpriteWith.h"
#include "engine/isolib/IsoImagePool.h"
#include "engine/isolib/IsoSprite.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Quad.h"

using engine::IsoCamera;
using engine::IsoImagePool;
using engine::IsoMap;
using engine::IsoSprite;
using engine::MapConfig;

namespace {

// A free layer (no cells of its own), as names, flags and marches are.
class FreeLayer : public engine::BaseSpriteWith<engine::IIsoLayer> {
public:
    // Keeps a copy of what addLayer passes on, so a test can tell which file layer arrived; it
    // stays empty if none did.
    void setData(const std::vector<uint32_t>& data) override { received = data; }
    void update() override { ++updates; }
    // Read by the map's update to decide whether to reorder this layer's children.
    bool isSort() const override { return sort; }

    std::vector<uint32_t> received;
    int updates = 0;
    bool sort = true;
};

class IsoMapTest : public ::testing::Test {
protected:
    // The store must be in place before makeMap, because createTextures looks its pictures up by
    // name.
    void SetUp() override {
        engine::Pools::resetForTests();
        IsoImagePool::resetForTests();
        engine::Pools::isoAssetsManager = std::make_shared<rt::AssetStore>();
        engine::Pools::isoAssetsManager->addTexture("grass", grass);
        engine::Pools::isoAssetsManager->addTexture("road", road);
        config->numRows = 2;
        config->numCols = 2;
        config->tileWidth = 128;
        config->tileHeight = 64;
        // Each entry is a first gid, a picture name and a type. The gap between 1 and 3 leaves gid
        // 2 inside the first set, and "missing" is deliberately absent from the store.
        config->tileData = {{1, "grass", 0}, {3, "road", 4}, {7, "missing", 0}};
        // Two file layers of four cells each, so a third layer added to the map finds no data.
        config->layerData = {{1, 0, 3, 1}, {0, 7, 0, 0}};
    }
    void TearDown() override {
        // The map is null when a test never made one or has already let it go.
        if (map) map->dispose();
        camera->dispose();  // its container may hold the map
        IsoImagePool::resetForTests();
        engine::Pools::resetForTests();
    }
    // Reads the config as it stands at the call, so a test that wants different tile sets must
    // change it beforehand.
    std::shared_ptr<IsoMap> makeMap() {
        map = std::make_shared<IsoMap>(camera, config);
        map->createTextures();
        return map;
    }

    rt::TexturePtr grass = rt::Texture::solid(128, 64, 0x00ff00ff);
    rt::TexturePtr road = rt::Texture::solid(128, 64, 0x808080ff);
    std::shared_ptr<IsoCamera> camera = std::make_shared<IsoCamera>(400, 300);
    std::shared_ptr<MapConfig> config = std::make_shared<MapConfig>();
    std::shared_ptr<IsoMap> map;
};

TEST_F(IsoMapTest, TexturesByFirstGidAndThePoolFromGidOne) {
    makeMap();
    EXPECT_EQ(map->getTexture(1), grass);
    EXPECT_EQ(map->getTexture(3), road);
    EXPECT_EQ(map->getTexture(2), nullptr);  // inside a tile set, but not its first gid
    EXPECT_EQ(map->getTexture(7), nullptr);  // the store has no such picture
    // The gid is looked up whole: 1 with its top bit set does not find the grass texture.
    EXPECT_EQ(map->getTexture(0x80000001u), nullptr);
    EXPECT_EQ(IsoImagePool::idleCount(), IsoMap::FLOOR_POOL_SIZE);
    EXPECT_EQ(IsoImagePool::initTexture(), grass);
    EXPECT_EQ(map->tileWidth(), 128u);
    EXPECT_EQ(map->numRow(), 2u);
    EXPECT_EQ(map->mapConfig().tileData[1].type, 4u);
}

TEST_F(IsoMapTest, LayersTakeTheFileLayersInOrderAndStackUpwards) {
    makeMap();
    auto first = std::make_shared<FreeLayer>();
    auto second = std::make_shared<FreeLayer>();
    auto third = std::make_shared<FreeLayer>();
    for (const auto& layer : {first, second, third}) map->addLayer(layer);
    EXPECT_EQ(first->received, config->layerData[0]);
    EXPECT_EQ(second->received, config->layerData[1]);
    EXPECT_TRUE(third->received.empty());  // no file layer was left for it
    EXPECT_EQ(map->getChildAt(0).get(), first.get());
    EXPECT_EQ(map->getChildAt(2).get(), third.get());
    EXPECT_EQ(map->getLayer(1), second);
    EXPECT_EQ(map->getLayer(3), nullptr);
    EXPECT_THROW(map->addLayer(nullptr), std::invalid_argument);
}

TEST_F(IsoMapTest, UpdateSortsOnlyTheLayersThatAskForIt) {
    makeMap();
    auto sorted = std::make_shared<FreeLayer>();
    auto unsorted = std::make_shared<FreeLayer>();
    unsorted->sort = false;
    // Sorting by y and then x gives (99, 0), (0, 10), (5, 10), (10, 30). The two points at y 10
    // are added in the wrong x order, so the test also covers the tie-break.
    const double points[][2] = {{10, 30}, {5, 10}, {0, 10}, {99, 0}};
    for (const auto& layer : {sorted, unsorted}) {
        map->addLayer(layer);
        for (const auto& p : points) {
            auto child = layer->addChild(std::make_shared<rt::Quad>(1, 1));
            child->setX(p[0]);
            child->setY(p[1]);
        }
    }
    map->update();
    EXPECT_EQ(sorted->updates, 1);
    EXPECT_EQ(unsorted->updates, 1);
    std::vector<double> sortedX, unsortedX;
    for (const auto& c : sorted->children()) sortedX.push_back(c->x());
    for (const auto& c : unsorted->children()) unsortedX.push_back(c->x());
    EXPECT_EQ(sortedX, (std::vector<double>{99, 0, 5, 10}));
    EXPECT_EQ(unsortedX, (std::vector<double>{10, 5, 0, 99}));
}

TEST_F(IsoMapTest, DisposeReleasesEveryLayer) {
    makeMap();
    auto layer = std::make_shared<isotest::StaggeredFloor>(map);
    map->addLayer(layer);
    camera->container()->addChild(map);
    // Brings the map's few cells into the window, so that the layer holds objects for dispose to
    // give back.
    camera->setCameraPosition(0, 0);
    map->update();
    ASSERT_GT(layer->numShown(), 0u);
    map->dispose();
    EXPECT_TRUE(layer->isDisposed());
    // Each object handed out came back, so none is left with a layer that is gone.
    EXPECT_EQ(layer->takenBack, layer->handedOut);
    EXPECT_EQ(map->getLayer(0), nullptr);
    EXPECT_EQ(map->getTexture(1), nullptr);
    // Stops TearDown from disposing the map a second time.
    map.reset();
}

TEST_F(IsoMapTest, MapWithoutTileSetsLeavesThePoolAlone) {
    config->tileData.clear();
    makeMap();
    EXPECT_FALSE(IsoImagePool::initialized());
    EXPECT_THROW(IsoMap(nullptr, config), std::invalid_argument);
}

TEST(IsoImagePoolTest, FirstInitialisationDecidesAndThePoolNeverShrinks) {
    IsoImagePool::resetForTests();
    auto first = rt::Texture::solid(4, 2, 0xff0000ff);
    auto second = rt::Texture::solid(8, 4, 0x0000ffff);
    IsoImagePool::initialize(3, first);
    // A second initialisation changes neither the size nor the texture: the pool still holds 3
    // images, not 10 or 13.
    IsoImagePool::initialize(10, second);
    EXPECT_EQ(IsoImagePool::idleCount(), 3u);
    EXPECT_EQ(IsoImagePool::initTexture(), first);

    std::vector<std::shared_ptr<rt::Image>> taken;
    // Three images come from the pool and two are newly made. All five go back later, which is why
    // the idle count ends above the initial size.
    for (int i = 0; i < 5; ++i) taken.push_back(IsoImagePool::getImage());
    EXPECT_EQ(IsoImagePool::idleCount(), 0u);
    EXPECT_EQ(taken[4]->texture(), first);  // made when the pool ran dry
    for (auto& image : taken) IsoImagePool::putImage(image);
    EXPECT_EQ(IsoImagePool::idleCount(), 5u);
    // An image that is already idle is refused; accepting it twice would let two owners receive
    // the same image.
    EXPECT_THROW(IsoImagePool::putImage(taken[0]), std::logic_error);
    EXPECT_THROW(IsoImagePool::putImage(nullptr), std::invalid_argument);
    EXPECT_EQ(IsoImagePool::getImage(), taken[4]);  // last in, first out
    IsoImagePool::resetForTests();
}

TEST(IsoSpriteTest, FloorStandsOnTheCellsBottomEdgeAndReturnsToThePool) {
    IsoImagePool::resetForTests();
    IsoImagePool::initialize(2, nullptr);
    struct Case {
        int width, height;
        // The expected x is the picture's height less half its width, rounded down: 100 - 64 = 36,
        // and 64 - 64.5 = -0.5 becomes -1. The expected y is the tile height less the picture's
        // height, 64 - 100 = -36, which puts the bottom edges level.
        double x, y;
    };
    // Tile height 64: a 128 x 64 picture fills the cell's box from its corner.
    const Case cases[] = {
        {128, 64, 0, 0}, {128, 100, 36, -36}, {129, 64, -1, 0}, {100, 30, -20, 34}, {256, 64, -64, 0},
    };
    auto sprite = std::make_shared<IsoSprite>(64);
    EXPECT_FALSE(sprite->touchable());
    for (const Case& c : cases) {
        sprite->setFloorTexture(rt::Texture::solid(c.width, c.height, 0xffffffff));
        ASSERT_NE(sprite->floor(), nullptr);
        EXPECT_EQ(sprite->floor()->width(), c.width);
        EXPECT_EQ(sprite->floor()->height(), c.height);
        EXPECT_EQ(sprite->floor()->x(), c.x) << c.width << "x" << c.height;
        EXPECT_EQ(sprite->floor()->y(), c.y) << c.width << "x" << c.height;
    }
    EXPECT_EQ(sprite->numChildren(), 1);  // one floor image, reused
    EXPECT_EQ(IsoImagePool::idleCount(), 1u);
    sprite->moveFloor(3, 4);
    EXPECT_EQ(sprite->floor()->x(), 3);

    // Gives the floor image back to the pool and clears the pointer, bringing the idle count from
    // 1 to 2.
    sprite->removeAll();
    EXPECT_EQ(sprite->floor(), nullptr);
    EXPECT_EQ(IsoImagePool::idleCount(), 2u);
    sprite->moveFloor(1, 1);  // no floor: nothing to move

    sprite->setFloorTexture(rt::Texture::solid(128, 64, 0xffffffff));
    // Disposing with a floor still set returns the image as removeAll does; otherwise the pool
    // would stay one short.
    sprite->dispose();
    EXPECT_EQ(IsoImagePool::idleCount(), 2u);
    IsoImagePool::resetForTests();
}

}  // namespace

// The area on view is centred on the camera; a zoom below 1 shows more map pixels, margin included.
TEST_F(IsoMapTest, TheShownAreaIsCentredOnTheCameraAndGrowsAsTheMapZoomsOut) {
    makeMap();
    camera->setCameraPosition(1000, 500);
    // Half the 400 x 300 viewport on either side of the camera: 1000 - 200 = 800 and 500 - 150 =
    // 350.
    EXPECT_EQ(map->shownArea(0), (rt::Rectangle{800, 350, 400, 300}));
    EXPECT_EQ(map->shownArea(50), (rt::Rectangle{750, 300, 500, 400}));

    auto view = std::make_shared<rt::Sprite>();
    view->addChild(camera->container());
    view->setScaleX(0.5);
    view->setScaleY(0.5);
    EXPECT_DOUBLE_EQ(map->zoom(), 0.5);
    // Viewport and margin are both divided by the zoom: 400 / 0.5 + 2 * 50 / 0.5 = 1000 wide,
    // starting at 1000 - 500 = 500.
    EXPECT_EQ(map->shownArea(50), (rt::Rectangle{500, 100, 1000, 800}));
    // A scale of 0 would show no map at all: it counts as 1.
    view->setScaleX(0);
    // Only the x scale was changed, yet the height is back to 300 as well: the x scale sets the
    // zoom for both axes.
    EXPECT_EQ(map->shownArea(0), (rt::Rectangle{800, 350, 400, 300}));
    // The container belongs to the fixture's camera, so it is taken out before the local view goes
    // away.
    view->removeChild(camera->container().get());
}
