#include "engine/isolib/IsoLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "IsoTestLayers.h"
#include "engine/isolib/IsoImagePool.h"
#include "engine/isolib/IsoLayer2.h"
#include "engine/isolib/IsoUtils.h"
#include "runtime/display/Sprite.h"

using engine::IsoCamera;
using engine::IsoLayerData;
using engine::IsoMap;
using engine::IsoUtils;
using engine::MapConfig;
using Cells = std::set<std::pair<uint32_t, uint32_t>>;

namespace {

// A view, its camera and a map as the iso view arranges them: the view at
// the viewport's centre, scaled by the zoom, holding the camera's container.
template <typename Layer>
struct Scene {
    Scene(uint32_t numRows, uint32_t numCols, uint32_t tileHeight, uint32_t width, uint32_t height,
          std::vector<uint32_t> cells) {
        camera = std::make_shared<IsoCamera>(width, height);
        camera->reset();
        view->setX(width / 2);
        view->setY(height / 2);
        view->addChild(camera->container());
        auto config = std::make_shared<MapConfig>();
        config->numRows = numRows;
        config->numCols = numCols;
        config->tileWidth = tileHeight * 2;
        config->tileHeight = tileHeight;
        config->layerData.push_back(std::move(cells));
        map = std::make_shared<IsoMap>(camera, config);
        camera->container()->addChild(map);
        layer = std::make_shared<Layer>(map);
        map->addLayer(layer);
    }
    ~Scene() {
        map->dispose();
        view->dispose();
    }
    void frame(double cameraX, double cameraY, double zoom = 1) {
        view->setScaleX(zoom);
        view->setScaleY(zoom);
        camera->setCameraPosition(cameraX, cameraY);
        map->update();
    }
    Cells shown() {
        Cells cells;
        for (uint32_t x = 0; x < map->numRow(); ++x)
            for (uint32_t y = 0; y < map->numCols(); ++y)
                if (layer->layerDataAt(x, y)->isData) cells.insert({x, y});
        return cells;
    }
    // The objects in the layer are exactly those of the shown cells, each at its cell's point.
    void expectConsistent() {
        EXPECT_EQ(size_t(layer->numChildren()), layer->numShown());
        EXPECT_EQ(layer->handedOut - layer->takenBack, int(layer->numShown()));
        for (const auto& [x, y] : shown()) {
            const std::optional<IsoLayerData> r = layer->layerDataAt(x, y);
            ASSERT_TRUE(r);
            ASSERT_NE(r->displayObject, nullptr);
            EXPECT_EQ(r->displayObject->getView()->parent(), layer.get());
            EXPECT_EQ(r->displayObject->getView()->x(), r->x);
            EXPECT_EQ(r->displayObject->getView()->y(), r->y);
        }
    }

    std::shared_ptr<rt::Sprite> view = std::make_shared<rt::Sprite>();
    std::shared_ptr<IsoCamera> camera;
    std::shared_ptr<IsoMap> map;
    std::shared_ptr<Layer> layer;
};

// Some empty cells among the filled ones.
std::vector<uint32_t> cellPattern(uint32_t numRows, uint32_t numCols) {
    std::vector<uint32_t> cells(size_t(numRows) * numCols);
    for (uint32_t y = 0; y < numCols; ++y)
        for (uint32_t x = 0; x < numRows; ++x)
            cells[size_t(y) * numRows + x] = (x + 2 * y) % 5 == 0 ? 0 : 1 + (x + y) % 2;
    return cells;
}

// The non-empty cells whose point lies strictly inside a window, in a block of cells.
template <typename PointOf>
Cells cellsInside(const std::vector<uint32_t>& cells, uint32_t numRows, uint32_t xEnd, uint32_t yEnd,
                  double left, double top, double right, double bottom, PointOf pointOf) {
    Cells inside;
    for (uint32_t x = 0; x < xEnd; ++x) {
        for (uint32_t y = 0; y < yEnd; ++y) {
            if (cells[size_t(y) * numRows + x] == 0) continue;
            rt::Point p = pointOf(x, y);
            if (left < p.x && p.x < right && top < p.y && p.y < bottom) inside.insert({x, y});
        }
    }
    return inside;
}

class StaggeredCullingTest : public ::testing::Test {
protected:
    void SetUp() override { engine::IsoImagePool::resetForTests(); }
    void TearDown() override { engine::IsoImagePool::resetForTests(); }

    // The country map's size and tile, on a 1136 x 640 viewport.
    const std::vector<uint32_t> cells = cellPattern(180, 720);
    Scene<isotest::StaggeredFloor> scene{180, 720, 128, 1136, 640, cells};

    Cells expected(double left, double top, double right, double bottom) {
        return cellsInside(cells, 180, 180, 720, left, top, right, bottom, [](uint32_t x, uint32_t y) {
            return IsoUtils::isoToScreen2({double(x), double(y)}, 128);
        });
    }
};

TEST_F(StaggeredCullingTest, ShowsExactlyTheNonEmptyCellsInsideTheWindow) {
    struct Case {
        double zoom, cameraX, cameraY;
        double left, top, right, bottom;  // the window the objects must fill
    };
    const Case cases[] = {
        // Half the view over the zoom, and a margin of 512 px over the zoom, either way.
        {1, 5000, 3000, 3920, 2168, 6080, 3832},         {0.8, 5000, 3000, 3650, 1960, 6350, 4040},
        {1.5, 5000, 3000, 4280, 2445.33, 5720, 3554.67}, {1, 5300, 3100, 4220, 2268, 6380, 3932},
        {1, 5064, 3000, 3984, 2168, 6144, 3832},  // even-row points on the right edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " camera " << c.cameraX << "," << c.cameraY);
        scene.frame(c.cameraX, c.cameraY, c.zoom);
        Cells want = expected(c.left, c.top, c.right, c.bottom);
        ASSERT_FALSE(want.empty());
        EXPECT_EQ(scene.shown(), want);
        scene.expectConsistent();
    }
    // Only what was ever needed at once was made; the rest came from the pool.
    EXPECT_LT(scene.layer->made, scene.layer->handedOut);
}

TEST_F(StaggeredCullingTest, WindowIsCentredAndItsEdgesCountAsOutside) {
    // Camera x 5064: the window runs from 3984 to 6144, 1080 px either way;
    // column 24 of an even row lies on the right edge and stays hidden.
    scene.frame(5064, 3000);
    const uint32_t row = 50;
    size_t shown = 0;
    for (uint32_t column = 10; column < 30; ++column) {
        const std::optional<IsoLayerData> record = scene.layer->layerDataAt(column, row);
        const bool inside = cells[size_t(row) * 180 + column] != 0 && 3984 < record->x && record->x < 6144;
        EXPECT_EQ(record->isData, inside) << "column " << column;
        shown += record->isData;
    }
    EXPECT_EQ(scene.layer->layerDataAt(24, row)->x, 6144);
    EXPECT_FALSE(scene.layer->layerDataAt(24, row)->isData);
    EXPECT_GT(shown, 0u);
}

TEST_F(StaggeredCullingTest, CellsEnterAndLeaveOnceWithTheirHooks) {
    scene.frame(5000, 3000);
    Cells first = scene.shown();
    std::vector<std::shared_ptr<isotest::CountingSprite>> objects;
    for (const auto& [x, y] : first)
        objects.push_back(
            std::static_pointer_cast<isotest::CountingSprite>(scene.layer->layerDataAt(x, y)->displayObject));
    scene.frame(5000, 3000);  // nothing moves: nothing is made or given back
    EXPECT_EQ(scene.layer->handedOut, int(first.size()));
    EXPECT_EQ(scene.layer->takenBack, 0);

    scene.frame(7200, 3000);  // farther than the window is wide
    Cells second = scene.shown();
    for (const auto& cell : first) EXPECT_EQ(second.count(cell), 0u);
    EXPECT_EQ(scene.layer->takenBack, int(first.size()));
    // Pooled objects may have come straight back for new cells: each is
    // entered once more than it left exactly while it is shown, and keeps
    // its floor only then (removeAll gave it back).
    int removed = 0;
    for (const auto& object : objects) {
        bool onLayer = object->parent() == scene.layer.get();
        EXPECT_EQ(object->added - object->removed, onLayer ? 1 : 0);
        EXPECT_EQ(object->numChildren(), onLayer ? 1 : 0);
        removed += object->removed;
    }
    EXPECT_EQ(removed, int(first.size()));
    scene.expectConsistent();
}

TEST_F(StaggeredCullingTest, OnlyTheCellsShownHoldARecord) {
    EXPECT_EQ(scene.layer->numRecords(), 0u) << "no cell is shown before the first frame";
    for (const double x : {5000.0, 7200.0, 5000.0}) {
        scene.frame(x, 3000);
        EXPECT_GT(scene.layer->numShown(), 0u);
        EXPECT_EQ(scene.layer->numRecords(), scene.layer->numShown()) << "camera at " << x;
    }
}

TEST_F(StaggeredCullingTest, AJumpBeyondTheScanBlockLeavesOldObjectsUntilTheBlockReturns) {
    scene.frame(5000, 3000);
    Cells old = scene.shown();
    scene.frame(5000 + 256 * 40, 3000);  // 40 columns on: the old cells are outside the 60-cell block
    Cells now = scene.shown();
    for (const auto& cell : old) EXPECT_EQ(now.count(cell), 1u);
    EXPECT_EQ(scene.layer->takenBack, 0);

    scene.frame(5000 + 256 * 20, 3000);  // the block covers them again: they are given back
    for (const auto& cell : old) EXPECT_FALSE(scene.layer->layerDataAt(cell.first, cell.second)->isData);
    scene.expectConsistent();
}

TEST_F(StaggeredCullingTest, DisposeGivesEveryShownObjectBack) {
    scene.frame(5000, 3000);
    const int shown = int(scene.layer->numShown());
    scene.layer->dispose();
    EXPECT_EQ(scene.layer->takenBack, shown);
    EXPECT_FALSE(scene.layer->layerDataAt(0, 0));
    EXPECT_EQ(scene.layer->numRecords(), 0u);
    scene.layer->update();  // a disposed layer does nothing
}

TEST(StaggeredLayerTest, RecordsHoldEveryCellsPointAndShortDataHasNoCellsBeyondItsEnd) {
    std::vector<uint32_t> cells(7, 1);  // a 3 x 4 map whose layer stops after 7 cells
    Scene<isotest::StaggeredFloor> scene(3, 4, 64, 4000, 4000, cells);
    for (uint32_t x = 0; x < 3; ++x) {
        for (uint32_t y = 0; y < 4; ++y) {
            rt::Point p = IsoUtils::isoToScreen2({double(x), double(y)}, 64);
            EXPECT_EQ(scene.layer->layerDataAt(x, y)->x, p.x);
            EXPECT_EQ(scene.layer->layerDataAt(x, y)->y, p.y);
        }
    }
    EXPECT_FALSE(scene.layer->layerDataAt(3, 0));
    EXPECT_FALSE(scene.layer->layerDataAt(0, 4));
    scene.frame(200, 100);
    EXPECT_EQ(scene.layer->numShown(), 7u);
    EXPECT_FALSE(scene.layer->layerDataAt(1, 2)->isData);  // index 7
}

TEST(DiamondLayerTest, ShowsTheCellsInsideItsWindowWithoutStageHooks) {
    engine::IsoImagePool::resetForTests();
    const std::vector<uint32_t> cells = cellPattern(50, 50);
    Scene<isotest::DiamondFloor> scene(50, 50, 64, 400, 300, cells);
    // Camera (1000, 800), n = 192: window 808..1656 by 608..1356. The centre
    // cell is (20, 4); the block covers rows 0 to 23 and columns 0 to 39.
    scene.frame(1000, 800);
    Cells want = cellsInside(cells, 50, 40, 24, 808, 608, 1656, 1356, [](uint32_t x, uint32_t y) {
        return IsoUtils::isoToScreen({double(x) * 64, double(y) * 64});
    });
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(scene.shown(), want);
    scene.expectConsistent();
    for (const auto& [x, y] : want) {
        auto object =
            std::static_pointer_cast<isotest::CountingSprite>(scene.layer->layerDataAt(x, y)->displayObject);
        EXPECT_EQ(object->added, 0);
    }
    engine::IsoImagePool::resetForTests();
}

}  // namespace
