/*
 * Drives a complete map view through its life: loading a small city map from disk, panning,
 * pinching, tapping and disposal. Touches enter through the fixture's touch() and come out as
 * camera movement, as zoom, or as the cells and drag phases the test view records. Tests that load
 * a map make the view first, then set what its initializing hook reads, such as the tap texture or
 * drag rectangle, and load last, because the hook runs during loading. Time is moved by hand:
 * frame() steps the clock and the stage, and tweens step through the juggler.
 */
#include "engine/isolib/IsoView.h"

#include <gtest/gtest.h>

#include "IsoViewFixture.h"
#include "engine/isolib/IsoUtils.h"
#include "runtime/app/Log.h"

using engine::IsoUtils;
using engine::MapType;
using isotest::IsoViewFixture;
using rt::TouchPhase;

namespace {

class IsoViewTest : public IsoViewFixture {
protected:
    // Loads the city map and counts the view's events.
    void loadCity() {
        // Both listeners must be in place before load(), which updates the asset store in a loop,
        // so the events fire while that call is still running.
        view->addEventListener(engine::IsoView::PROGRESS,
                               [this](rt::Event& e) { progress.push_back(*e.dataAs<double>()); });
        view->addEventListener(engine::IsoView::COMPLETE, [this](rt::Event&) {
            ++completes;
            // Copied at the moment of the event: read after loading, the counter could not tell
            // whether the hook ran before or after it.
            initializedAtComplete = view->initialized;
        });
        load();
    }
    // The finger lifts where it moved to, so the whole pan comes from one move. No step here
    // advances rt::Clock, which matters to tests that depend on the hold-off after a pinch.
    void drag(double fromX, double fromY, double toX, double toY) {
        touch(0, TouchPhase::BEGAN, fromX, fromY);
        touch(0, TouchPhase::MOVED, toX, toY);
        touch(0, TouchPhase::ENDED, toX, toY);
    }

    std::vector<double> progress;
    int completes = 0;
    // -1 means the event never came; 0 would mean it came before the hook.
    int initializedAtComplete = -1;
};

TEST_F(IsoViewTest, SitsAtTheViewportCentreAndHoldsTheCamerasContainer) {
    // This local view hides the fixture's member, so TearDown does not dispose it and the test
    // must do so itself. The odd sizes show that the centre is cut to whole pixels: 1137 / 2 =
    // 568.5 gives 568, and 641 / 2 = 320.5 gives 320.
    auto view = std::make_shared<isotest::TestMapView>(1137, 641, MapType::STAGGERED);
    EXPECT_EQ(view->x(), 568);
    EXPECT_EQ(view->y(), 320);
    EXPECT_EQ(view->getChildAt(0), view->camera()->container());
    EXPECT_EQ(*view->camera()->viewPort(), (rt::Rectangle{0, 0, 1137, 641}));
    view->setGesturesEnabled(false);  // ignored before the map is loaded
    EXPECT_THROW(view->cameraMidPos(), std::logic_error);
    view->dispose();
}

TEST_F(IsoViewTest, LoadsReportsProgressBuildsTheMapAndStarts) {
    makeView();
    view->tapTexture = rt::Texture::solid(8, 8, 0xffffffff);
    loadCity();

    ASSERT_FALSE(progress.empty());
    // Together with the order check below, this means that 1.0 is reported once and as the last
    // value.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 1);
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(initializedAtComplete, 1);  // the hook ran before "complete"
    ASSERT_NE(view->map(), nullptr);
    EXPECT_EQ(view->map()->numRow(), 6u);
    // Gid 2 is the tile set named "road", and that name is the key of its texture in the store.
    EXPECT_EQ(view->map()->getTexture(2), engine::Pools::isoAssetsManager->getTexture("road"));
    // Two parts make up 96: column 1 at a tile width of 64, plus the half tile of 32 by which odd
    // rows are shifted.
    EXPECT_EQ(view->floor->layerDataAt(1, 1)->x, 96);  // the floor's records are the staggered points

    // The tap image lies above the map, hidden, sized to a tile.
    auto container = view->camera()->container();
    EXPECT_EQ(container->getChildIndex(view->map().get()), 0);
    EXPECT_EQ(container->getChildIndex(view->tapImage().get()), 1);
    EXPECT_FALSE(view->tapImage()->visible());
    EXPECT_EQ(view->tapImage()->width(), 64);
    EXPECT_EQ(view->tapImage()->height(), 32);

    // Started: every frame updates the map, once however often it is started.
    view->startMap();
    frame();
    frame();
    // A second registration by the extra startMap() would have counted 4.
    EXPECT_EQ(view->catcher->updates, 2);
    EXPECT_GT(view->floor->numShown(), 0u);
    view->stopMap();
    frame();
    EXPECT_EQ(view->catcher->updates, 2);
    view->startMap();
    frame();
    EXPECT_EQ(view->catcher->updates, 3);
}

TEST_F(IsoViewTest, DisposeReleasesItsAssetsMapCameraAndGestures) {
    makeView();
    loadCity();
    auto& store = *engine::Pools::isoAssetsManager;
    ASSERT_NE(store.getXml("city"), nullptr);
    ASSERT_NE(store.getTextureAtlas("CityBg1"), nullptr);
    // These copies keep the map and the floor alive after the view lets go of them, so their
    // disposed state can still be asked for.
    auto map = view->map();
    auto floor = view->floor;
    frame();
    const int updates = view->catcher->updates;

    view->dispose();
    EXPECT_EQ(store.getXml("city"), nullptr);
    EXPECT_EQ(store.getTextureAtlas("CityBg1"), nullptr);
    EXPECT_TRUE(map->isDisposed());
    EXPECT_TRUE(floor->isDisposed());
    EXPECT_EQ(view->map(), nullptr);
    EXPECT_EQ(view->camera(), nullptr);
    frame();
    EXPECT_EQ(view->catcher->updates, updates);
    tap(200, 150);  // the gestures are gone
    EXPECT_TRUE(view->cells.empty());
    view->dispose();  // twice is harmless
}

TEST_F(IsoViewTest, AMapFileThatCannotBeReadIsRefusedWithoutCompleting) {
    // Each file fails at a different point: layer data that is no zlib stream, a tile height of
    // zero, far too many cells, XML that breaks off, and last a name for which no file is written.
    files.write(
        "map/bad.tmx",
        R"(<map width="6" height="8" tilewidth="64" tileheight="32"><layer><data>AAAA</data></layer></map>)");
    files.write("map/flat.tmx", R"(<map width="6" height="8" tilewidth="64" tileheight="0"/>)");
    files.write("map/huge.tmx", R"(<map width="100000" height="100000" tilewidth="64" tileheight="32"/>)");
    files.write("map/garbled.tmx", "<map width=");
    for (const char* file :
         {"map/bad.tmx", "map/flat.tmx", "map/huge.tmx", "map/garbled.tmx", "map/none.tmx"}) {
        SCOPED_TRACE(file);
        // TearDown disposes only the view made last, so each round has to dispose the one before
        // it.
        if (view) view->dispose();
        progress.clear();
        completes = 0;
        makeView();
        rt::LogCapture log;
        view->addEventListener(engine::IsoView::PROGRESS,
                               [this](rt::Event& e) { progress.push_back(*e.dataAs<double>()); });
        view->addEventListener(engine::IsoView::COMPLETE, [this](rt::Event&) { ++completes; });
        load(file);
        // Progress runs to its end on failure too. What tells a failed load apart is the absent
        // COMPLETE event, the null map and the log line.
        EXPECT_EQ(progress.back(), 1.0);
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(view->map(), nullptr);
        EXPECT_TRUE(log.contains("[ERROR] IsoView: map"));
        // A frame must also pass without trouble while the view has no map.
        frame();
    }
}

TEST_F(IsoViewTest, DragPansByTheFingersMovementInMapPixelsAtEveryZoom) {
    struct Case {
        double zoom;
        double fingerDx, fingerDy;
        double cameraDx, cameraDy;
    };
    // The camera moves against the finger, by the finger's distance over the zoom: -30 at zoom 1.5
    // gives 30 / 1.5 = 20, and at 0.8 it gives 30 / 0.8 = 37.5.
    const Case cases[] = {
        {1, -30, 0, 30, 0},
        {1.5, -30, 0, 20, 0},
        {0.8, -30, 0, 37.5, 0},
        {1, 12, -20, -12, 20},
    };
    makeView();
    loadCity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        view->setScaleX(c.zoom);
        view->setScaleY(c.zoom);
        view->setCameraPos(100, 100);
        view->drags.clear();
        drag(200, 150, 200 + c.fingerDx, 150 + c.fingerDy);
        EXPECT_DOUBLE_EQ(view->camera()->x(), 100 + c.cameraDx);
        EXPECT_DOUBLE_EQ(view->camera()->y(), 100 + c.cameraDy);
        EXPECT_EQ(view->drags,
                  (std::vector<TouchPhase>{TouchPhase::BEGAN, TouchPhase::MOVED, TouchPhase::ENDED}));
    }
}

TEST_F(IsoViewTest, DragStaysInsideTheDragRectangleAndMovesWithoutABeginDoNotPan) {
    makeView();
    // Position and size, so the camera may range from 50 to 150 on both axes.
    view->dragRectToSet = rt::Rectangle{50, 50, 100, 100};
    view->firstCamera = rt::Point{500, 500};
    loadCity();
    // The hook runs before the drag gesture exists: its first position is not clamped.
    EXPECT_EQ(view->camera()->x(), 500);
    drag(200, 150, 390, 290);  // pans by (-190, -140) to (310, 360), clamped to the far corner
    EXPECT_EQ(view->camera()->x(), 150);
    EXPECT_EQ(view->camera()->y(), 150);
    // From (150, 150) the same pan leads to (-40, 10), which lies below 50 on both axes.
    drag(200, 150, 390, 290);  // and on to the near one
    EXPECT_EQ(view->camera()->x(), 50);
    EXPECT_EQ(view->camera()->y(), 50);
    // With the gesture in place setCameraPos clamps too, each axis for itself: x rises from 0 to
    // 50 while y falls from 400 to 150.
    view->setCameraPos(0, 400);
    EXPECT_EQ(view->camera()->x(), 50);
    EXPECT_EQ(view->camera()->y(), 150);
    view->setCameraPos(50, 50);

    // Switched on during a touch: the moves that follow do not pan.
    view->setGesturesEnabled(false);
    touch(0, TouchPhase::BEGAN, 200, 150);
    view->setGesturesEnabled(true);
    // Had this move panned, the camera would stand at x = 100. That is inside the rectangle, so no
    // clamp could hide the mistake.
    touch(0, TouchPhase::MOVED, 150, 150);
    touch(0, TouchPhase::ENDED, 150, 150);
    EXPECT_EQ(view->camera()->x(), 50);

    // After setCameraPos the map pixel it names is drawn at the view's origin.
    view->setCameraPos(120, 80);
    rt::Point shown = view->map()->localToGlobal({120, 80});
    EXPECT_DOUBLE_EQ(shown.x, WIDTH / 2);
    EXPECT_DOUBLE_EQ(shown.y, HEIGHT / 2);
    rt::Point mid = view->cameraMidPos();
    rt::Point want = IsoUtils::screenToIso2({120, 80}, H);
    EXPECT_EQ(mid.x, want.x);
    EXPECT_EQ(mid.y, want.y);
}

TEST_F(IsoViewTest, GesturesSwitchOffZoomAndDragButNotTaps) {
    makeView();
    loadCity();
    view->setCameraPos(100, 100);
    view->setGesturesEnabled(false);
    drag(200, 150, 170, 150);
    touch(1, TouchPhase::BEGAN, 150, 150);
    touch(2, TouchPhase::BEGAN, 250, 150);
    // The distance between the fingers grows from 100 to 150, which would zoom to 1.5 if the pinch
    // were on.
    touch(1, TouchPhase::MOVED, 100, 150);
    touch(1, TouchPhase::ENDED, 100, 150);
    touch(2, TouchPhase::ENDED, 250, 150);
    EXPECT_EQ(view->camera()->x(), 100);
    EXPECT_EQ(view->scaleX(), 1);
    tap(200, 150);
    // The list is not cleared before the tap, so a count of one also shows that the drag and the
    // two-finger touch reported no cell.
    EXPECT_EQ(view->cells.size(), 1u);
}

TEST_F(IsoViewTest, PinchZoomsWithinTheLimitsAndHoldsOffDragAndTap) {
    makeView();
    // The doubled distance below lands exactly on the upper limit of 2.
    view->setZoomLimits(0.5, 2);
    loadCity();
    view->setCameraPos(100, 100);
    touch(1, TouchPhase::BEGAN, 150, 150);
    touch(2, TouchPhase::BEGAN, 250, 150);
    touch(2, TouchPhase::MOVED, 350, 150);  // the distance doubles
    EXPECT_DOUBLE_EQ(view->scaleX(), 2);
    // The distance is now 210, which asks for a zoom of 2.1. The last drag of this test moves by
    // 30 / 2 = 15, so the zoom has stayed at 2.
    touch(1, TouchPhase::MOVED, 140, 150);  // two fingers: the drag stands aside
    EXPECT_EQ(view->camera()->x(), 100);
    touch(1, TouchPhase::ENDED, 140, 150);
    touch(2, TouchPhase::ENDED, 350, 150);

    // Within 300 ms of the last pinch movement neither drag nor tap works.
    drag(200, 150, 170, 150);
    EXPECT_EQ(view->camera()->x(), 100);
    tap(200, 150);
    EXPECT_TRUE(view->cells.empty());
    // Only this step moves the clock past the hold-off; the touches before it all happen at the
    // same clock time.
    rt::Clock::advanceMs(300);
    tap(200, 150);
    EXPECT_EQ(view->cells.size(), 1u);
    drag(200, 150, 170, 150);
    EXPECT_DOUBLE_EQ(view->camera()->x(), 115);  // 30 px at zoom 2
}

TEST_F(IsoViewTest, TapReportsTheStaggeredCellAndFadesTheTapImage) {
    makeView();
    view->tapTexture = rt::Texture::solid(8, 8, 0xffffffff);
    loadCity();
    view->setCameraPos(100, 60);
    // The stage point (220, 140) is the map point (120, 50).
    tap(220, 140);
    ASSERT_EQ(view->cells.size(), 1u);
    rt::Point cell = IsoUtils::screenToIso2({120, 50}, H);
    EXPECT_EQ(view->cells[0].x, cell.x);
    EXPECT_EQ(view->cells[0].y, cell.y);
    rt::Point at = IsoUtils::isoToScreen2(cell, H);
    const auto& image = view->tapImage();
    // The image sits at the cell's own corner, not at the point that was touched.
    EXPECT_EQ(image->x(), at.x);
    EXPECT_EQ(image->y(), at.y);
    EXPECT_TRUE(image->visible());
    EXPECT_DOUBLE_EQ(image->alpha(), 0.8);

    // Half of the fade: alpha has gone from 0.8 to 0.4, so the whole fade takes 0.5 seconds.
    juggler->advanceTime(0.25);
    EXPECT_NEAR(image->alpha(), 0.4, 1e-9);
    tap(220, 140);  // a second fade starts from 0.8 again
    EXPECT_DOUBLE_EQ(image->alpha(), 0.8);
    juggler->advanceTime(0.25);  // the first fade ends and hides the image
    EXPECT_FALSE(image->visible());
    juggler->advanceTime(0.25);
    EXPECT_FALSE(image->visible());
    // The second fade runs on behind the hidden image until 0.5 seconds after its own tap; by now
    // both tweens must have left the juggler.
    EXPECT_FALSE(juggler->containsTweens(image));
}

TEST_F(IsoViewTest, DiamondMapsTakeNoDragRectangleAndNoTaps) {
    makeView(MapType::DIAMOND);
    view->dragRectToSet = rt::Rectangle{0, 0, 10, 10};
    loadCity();
    view->setCameraPos(100, 100);  // the view's clamp has no rectangle to apply
    EXPECT_EQ(view->camera()->x(), 100);
    drag(200, 150, 100, 150);
    // The finger goes 100 px left and the camera 100 px right, far beyond the rectangle's edge at
    // 10, so the drag is not clamped either.
    EXPECT_EQ(view->camera()->x(), 200);
    tap(200, 150);
    EXPECT_TRUE(view->cells.empty());
}

}  // namespace
