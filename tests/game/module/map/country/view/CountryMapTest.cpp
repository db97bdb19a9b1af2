// The country map scene against a loopback server: entering and leaving,
// the camera's bounds and paging, the object layer as the hub of the map's
// object events, and the tap dispatcher's routing.

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include "CountryMapFixture.h"
#include "engine/isolib/IsoMap.h"
#include "engine/isolib/IsoUtils.h"
#include "engine/loading/Resource.h"
#include "game/common/ViewManager.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapDisappare.h"
#include "game/module/map/country/view/CountryFloorLayer.h"
#include "game/module/mapPanels/view/MapPanelRender.h"
#include "runtime/app/Log.h"

namespace countrytest {
namespace {

using game::CountryData;
using game::EventType;
using E = game::CountryBuildEvent;
using M = game::CountryMarchEvent;

// Adds the expected frame text, a touch drag and a look at the open pop-over to the fixture. Many
// tests first let 0.6 s pass after building, so that the enter request and the first area query
// are both out and later frames start at index 2.
class CountryMapTest : public CountryMapFixture {
protected:
    // The index is the frame's place in the connection's sequence, from 0. Comparing the whole
    // frame therefore also shows that nothing else was sent before it.
    static std::string bodyHex(uint32_t protocol, const Bytes& body, uint32_t index) {
        return nettest::hex(nettest::clientFrame(protocol, body, index));
    }
    // Each phase is processed in a step of its own. The camera moves against the finger: a drag
    // from x 600 to 100 takes it 500 map pixels to the right at zoom 1.
    void drag(double fromX, double fromY, double toX, double toY) {
        for (auto [phase, x, y] :
             {std::tuple{rt::TouchPhase::BEGAN, fromX, fromY}, std::tuple{rt::TouchPhase::MOVED, toX, toY},
              std::tuple{rt::TouchPhase::ENDED, toX, toY}}) {
            touchProcessor->enqueue(0, phase, x, y);
            touchProcessor->advanceTime(0.016);
        }
    }
    // The id of the newest pop-over, or "".
    static std::string popover() {
        const auto& open = game::Suspend::openSuspends();
        return open.empty() ? "" : open.back()->itemRender()->suspendId();
    }
};

TEST_F(CountryMapTest, EnteringGoesToTheCityAndAsksForItsAreaHalfASecondLater) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    // The whole list is compared, so the order counts and so does an event too many. The
    // coordinate event comes last, which is why its payload is read at index 3 below.
    EXPECT_EQ(events, (std::vector<std::string>{EventType::COUNTRY_LOAD_COMPLETE, M::GOTO_ISO_POS,
                                                EventType::CAMERA_MOVE, M::SYNC_CAMERA_COORDINATE}));
    const auto* coordinate = std::any_cast<game::CameraCoordinate>(&eventData[3]);
    ASSERT_TRUE(coordinate);
    EXPECT_EQ(coordinate->k, 7u);
    EXPECT_EQ(coordinate->x, 120);
    EXPECT_EQ(coordinate->y, 400);
    // The view in cells, 1136 / 256 and 640 / 128 rounded up.
    auto frames = sent(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(nettest::hex(frames[0]), bodyHex(5205, query(1, 5, 5, 0), 0));

    // Two steps of 0.3 s stand on either side of the 500 ms delay: at 0.3 s the byte total is
    // still that of the first frame, at 0.6 s the query is out.
    seconds(0.3);
    EXPECT_EQ(server->received().size(), frames[0].size()) << "the area query waits 500 ms";
    seconds(0.3);
    frames = sent(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(nettest::hex(frames[1]), bodyHex(5205, query(3, 120, 400, 7), 1));

    // Leaving: the exit request, and a query still pending goes with the stop.
    country->setCameraPos(country->camera()->x() + 1000, country->camera()->y());
    // The move of 1000 pixels is past half the view's width, 568, so a query is waiting when the
    // map stops. Were it still sent during the next second, there would be four frames and not
    // three.
    country->stopMap();
    seconds(1);
    frames = sent(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(nettest::hex(frames[2]), bodyHex(5205, query(2, 0, 0, 7), 2));
    // With no last position kept, a later start has nothing old to measure its first move against.
    EXPECT_FALSE(country->lastQueryPos());
}

TEST_F(CountryMapTest, WithoutABarracksADialogAndNoSwitch) {
    game::CityData::cityDataFull->buildData.clear();
    game::CountryMapLogic::getInstance().IWantToCountry(10, 20);
    EXPECT_EQ(count(EventType::CHANGE_SCREEN_2_COUNTRY), 0u);
    EXPECT_TRUE(engine::JAlert::hasOne());
    // A refused request must not stay marked as running.
    EXPECT_FALSE(game::CountryMapLogic::getInstance().mRequesting);
}

TEST_F(CountryMapTest, ACellAskedForFromTheCityWinsOnceOverTheCity) {
    // The request is made before a map exists. The switch event is only recorded here, so the test
    // builds the map itself, and the map picks the kept cell up as it starts.
    game::CountryMapLogic::getInstance().IWantToCountry(30, 41);
    EXPECT_EQ(count(EventType::CHANGE_SCREEN_2_COUNTRY), 1u);
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    EXPECT_EQ(country->centreCell(), (rt::Point{30, 41}));
    // The second start finds the requested cell used up and falls back to the player's city.
    country->stopMap();
    country->startMap();
    EXPECT_EQ(country->centreCell(), (rt::Point{120, 400}));
}

TEST_F(CountryMapTest, TheDragBoundsClampEveryMove) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    ASSERT_TRUE(country->dragRect());
    const rt::Rectangle& r = *country->dragRect();
    EXPECT_EQ(r.x, 824);
    EXPECT_EQ(r.y, 576);
    EXPECT_EQ(r.x + r.width, 44944);
    EXPECT_EQ(r.y + r.height, 46140);
    // Leaves the bounds on two sides at once: x below the left edge becomes 824, y beyond the
    // bottom edge becomes 46140. Each axis is clamped by itself.
    country->setCameraPos(-5000, 99999);
    EXPECT_EQ(country->camera()->x(), 824);
    EXPECT_EQ(country->camera()->y(), 46140);
}

// One camera move made after the first area query, and whether it brings another.
struct PagingCase {
    const char* name;
    double dx, dy;     // the camera move from the first query's position
    bool followed;     // a march is followed
    uint32_t kingdom;  // the kingdom on view at the move
    double waitS;      // time after the move
    bool queried;      // a second area query went out
};

class PagingTest : public CountryMapTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(PagingTest, AMoveOfHalfAViewAsksAgain) {
    const PagingCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    // Past the 500 ms delay, so the enter request and the first area query are the two frames each
    // case starts from.
    seconds(0.6);
    ASSERT_EQ(sent(2).size(), 2u);
    if (c.followed) CountryData::getInstance().followMarchId = "12";
    CountryData::getInstance().curServerGroup = c.kingdom;
    const size_t syncs = count(M::SYNC_CAMERA_COORDINATE);
    // Called for a move of (0, 0) as well: the case of another kingdom needs the call, since it is
    // there that the changed kingdom is noticed, and the coordinate event is expected even then.
    country->setCameraPos(country->camera()->x() + c.dx, country->camera()->y() + c.dy);
    EXPECT_EQ(count(M::SYNC_CAMERA_COORDINATE), syncs + 1) << "every move tells the coordinate bar";
    seconds(c.waitS);
    // Two frames mean that the move brought no query, three that it brought one.
    const size_t expected = c.queried ? 3 : 2;
    EXPECT_EQ(sent(expected).size(), expected);
}

// Half of the 1136 by 640 view is 568 by 320. The first case stays one pixel short on both axes;
// the next two reach the limit on one axis each, once with a negative move, so either axis is
// enough and the direction doesn't matter. Following a march drops the 500 ms wait, and a kingdom
// other than the queried one asks again without any distance.
INSTANTIATE_TEST_SUITE_P(Moves, PagingTest,
                         ::testing::Values(PagingCase{"LessThanHalfAView", 567, 319, false, 7, 0.6, false},
                                           PagingCase{"HalfTheWidth", 568, 0, false, 7, 0.6, true},
                                           PagingCase{"HalfTheHeight", 0, -320, false, 7, 0.6, true},
                                           PagingCase{"NotBefore500ms", 2000, 0, false, 7, 0.4, false},
                                           PagingCase{"FollowingAsksAtOnce", 2000, 0, true, 7, 0, true},
                                           PagingCase{"AnotherKingdomWithoutMoving", 0, 0, false, 9, 0.6,
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountryMapTest, DragsWithin500msSendOneQueryForTheLastCentre) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    seconds(0.6);
    const double x0 = country->camera()->x(), y0 = country->camera()->y();
    // This drag alone is short of the 568 pixels that ask for a query. The second brings the
    // distance to 1000, and the third follows before that query's 500 ms are over.
    drag(600, 300, 100, 300);  // 500 map pixels right
    seconds(0.2);
    drag(600, 300, 100, 300);
    seconds(0.2);
    drag(600, 300, 100, 300);
    EXPECT_DOUBLE_EQ(country->camera()->x(), x0 + 1500);
    seconds(0.6);
    // Asks for one frame more than expected, so that a query for an earlier centre would get its
    // chance to show up before the count is checked.
    auto frames = sent(4);
    ASSERT_EQ(frames.size(), 3u);
    const rt::Point centre = country->centreCell();
    EXPECT_EQ(nettest::hex(frames[2]), bodyHex(5205, query(3, uint32_t(centre.x), uint32_t(centre.y), 7), 2));
    EXPECT_EQ(country->camera()->y(), y0);
}

TEST_F(CountryMapTest, AForcedRefreshEntersAgainAndAsksAtOnce) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    seconds(0.6);
    // No time is let pass after this event, so the area query can't have waited its usual 500 ms.
    // The enter request goes out again too, although the map was already entered.
    engine::Pools::eventDispatcher->dispatchEventWith(EventType::REFRESH_COUNTRY_POS);
    auto frames = sent(4);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(nettest::hex(frames[2]), bodyHex(5205, query(1, 5, 5, 0), 2));
    EXPECT_EQ(nettest::hex(frames[3]), bodyHex(5205, query(3, 120, 400, 7), 3));
}

// A map let go without being disposed (the scene torn down by a new game)
// is freed with its layers: none of them keeps its parent map alive.
TEST_F(CountryMapTest, AMapLetGoIsFreedWithItsLayers) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    placeSampleObjects();
    frame();
    std::weak_ptr<engine::IsoMap> map = country->map();
    std::weak_ptr<game::CountryMap> scene = country;
    // Without this check the test would also pass if there had never been a map to free.
    ASSERT_FALSE(map.expired());
    // The stage and the fixture each hold the scene, so both references have to go. Neither step
    // disposes it: a layer holding a strong pointer to its parent would form a cycle and keep the
    // weak pointers alive.
    stage->removeChild(country.get());
    country.reset();
    EXPECT_TRUE(scene.expired());
    EXPECT_TRUE(map.expired());
}

TEST_F(CountryMapTest, ANewConnectionLetsTheEnterRequestGoAgain) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    // The request is sent once per entry. Only after the entered mark is dropped does the same
    // call reach the server, as frame 1 right after the map's own request.
    game::CountryNetLogic::enterWorldMap(5, 5);  // still entered: not sent
    game::CountryNetLogic::forgetEntered();
    game::CountryNetLogic::enterWorldMap(5, 5);
    auto frames = sent(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(nettest::hex(frames[1]), bodyHex(5205, query(1, 5, 5, 0), 1));
}

TEST_F(CountryMapTest, GesturesStayOffWhileTheTutorialPassesTheMap) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    const double x0 = country->camera()->x();
    engine::Pools::eventDispatcher->dispatchEventWith(E::NOOB_START_PASS_MAP_BUILD);
    drag(600, 300, 100, 300);
    EXPECT_EQ(country->camera()->x(), x0);
    engine::Pools::eventDispatcher->dispatchEventWith(E::NOOB_END_PASS_MAP_BUILD);
    // The same drag as above now moves the map, which shows that the first one was a real gesture
    // and was held back by the tutorial alone.
    drag(600, 300, 100, 300);
    EXPECT_EQ(country->camera()->x(), x0 + 500);
}

TEST_F(CountryMapTest, APushedCityStandsAtItsCellWithTheHubEvents) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    events.clear();
    eventData.clear();
    auto city = object(5001, 121, 401, 3);
    push(city);
    auto sprite = layer().spriteAt(121, 401);
    ASSERT_TRUE(sprite);
    // Columns are 256 pixels apart and rows 64, so cell (121, 401) puts the sprite at (31104,
    // 25664). The event's stage position below has to agree with it.
    EXPECT_EQ(sprite->x(), 121 * 256 + 128);
    EXPECT_EQ(sprite->y(), 401 * 64);
    EXPECT_EQ(sprite->id64, "5001");
    ASSERT_TRUE(sprite->floor());
    EXPECT_TRUE(sprite->floor()->texture());
    EXPECT_EQ(sprite->floor()->y(), -112) << "the model row's offset";
    ASSERT_EQ(events, (std::vector<std::string>{E::ADD_MAP_BUILD}));
    // The pointer form of any_cast gives null for another type, so a changed payload fails the
    // next check and doesn't throw.
    const auto* data = std::any_cast<game::CountryBuildEventData>(&eventData[0]);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->stagePos, (rt::Point{121 * 256 + 128, 401 * 64}));
    EXPECT_EQ(data->isoPos, (rt::Point{121, 401}));
    EXPECT_EQ(data->mapId64, "5001");

    city->sAction = 2;
    push(city);
    // An arrival is only refreshed on the layer: it announces the teleport and leaves the sprite
    // in the cell as it is.
    city->sAction = 3;
    layer().refreshBuild(*city);
    EXPECT_EQ(layer().spriteAt(121, 401), sprite) << "an arrival is placed later";
    game::MapDisappareReceiveVo gone;
    gone.sAction = 2;
    gone.sPosX = 1;  // the stored cell counts, not this one
    gone.i64MapDataID = city->i64MapDataID;
    layer().disappareBuild(gone);
    // The list since the clear above: one event each for the placing, the update and the arrival,
    // then two for the departure, the removal before the teleport away.
    EXPECT_EQ(events, (std::vector<std::string>{E::ADD_MAP_BUILD, E::UPDATE_MAP_BUILD, E::TRANS_TO_MAP_BUILD,
                                                E::REMOVE_MAP_BUILD, E::TRANS_AWAY_MAP_BUILD}));
    EXPECT_FALSE(layer().spriteAt(121, 401));

    // Another kingdom's object is not drawn; a city of another home kingdom is drawn as the enemy's.
    auto foreign = object(5002, 122, 402, 3);
    // The kingdom an object stands in decides whether it is drawn at all, compared with the
    // kingdom on view, 7. The home kingdom in `sParam` decides only how a city looks.
    foreign->sServerGroup = 8;
    push(foreign);
    EXPECT_FALSE(layer().spriteAt(122, 402));
    auto enemy = object(5003, 119, 399, 3);
    enemy->sParam = 2;
    push(enemy);
    EXPECT_EQ(layer().spriteAt(119, 399)->floor()->texture(),
              engine::Pools::isoAssetsManager->getTexture("city_1_enemy"));
}

// The server sends an area's objects again when the map returns to it: an object already in its
// cell stays as it is, quietly; another object for a taken cell is refused with a warning.
TEST_F(CountryMapTest, AnObjectSentAgainStaysAndAnotherForItsCellIsRefused) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    push(object(5001, 121, 401, 3));
    auto sprite = layer().spriteAt(121, 401);
    ASSERT_TRUE(sprite);
    events.clear();
    // Capturing starts after the first placing, so the counts below cover only the two pushes into
    // the taken cell.
    rt::LogCapture log;
    push(object(5001, 121, 401, 3));
    EXPECT_EQ(layer().spriteAt(121, 401), sprite);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.count("not placed"), 0u);
    // Another id for the same cell: the first object keeps it, no event goes out, and the warning
    // names both ids and the cell.
    push(object(5009, 121, 401, 3));
    EXPECT_EQ(layer().spriteAt(121, 401)->id64, "5001");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(
        log.count("[WARN] country map: object 5009 not placed at (121, 401): the cell holds object 5001"),
        1u);
}

TEST_F(CountryMapTest, AFeatureComesBackAfterItsObjectGoesAndClearsKeepFeatures) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    // A cell near the centre with a feature of the tile map's second layer.
    const auto& features = country->map()->mapConfig().layerData.at(1);
    // Zero can stand for "none found" because the search starts at column 119; it also ends both
    // loops at the first hit.
    uint32_t fx = 0, fy = 0;
    for (uint32_t y = 398; y < 403 && !fx; ++y)
        for (uint32_t x = 119; x < 122 && !fx; ++x)
            if (features[size_t(y) * 180 + x]) fx = x, fy = y;
    ASSERT_NE(fx, 0u) << "no feature near the city in the sample map";
    ASSERT_TRUE(layer().spriteAt(fx, fy));
    // Features of the tile map carry the id "-1". Unlike an object of the server, a feature gives
    // up its cell to a pushed object.
    EXPECT_EQ(layer().spriteAt(fx, fy)->id64, "-1");
    push(object(6001, fx, fy, 1, 200101));
    EXPECT_EQ(layer().spriteAt(fx, fy)->id64, "6001");
    events.clear();
    // One removal event is expected, for the pushed object. The store forgets it as well, and the
    // feature is looked for only after the next frame.
    engine::Pools::eventDispatcher->dispatchEventWith(E::CLEAR_LAY_DATA);
    EXPECT_EQ(events, (std::vector<std::string>{E::REMOVE_MAP_BUILD}));
    EXPECT_FALSE(game::MapInfoData::getInstnace().getVoById64("6001"));
    frame();
    ASSERT_TRUE(layer().spriteAt(fx, fy)) << "the feature is back";
    EXPECT_EQ(layer().spriteAt(fx, fy)->id64, "-1");

    // The logout clears the server's objects like "clear_lay_data".
    push(object(6002, fx, fy, 1, 200101));
    events.clear();
    layer().dataDispose();
    EXPECT_EQ(events, (std::vector<std::string>{E::REMOVE_MAP_BUILD}));
}

TEST_F(CountryMapTest, TheWindowReachesAsFarRightAsLeftAtEveryZoom) {
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    for (double zoom : {0.8, 1.0, 1.5}) {
        country->setScaleX(zoom);
        country->setScaleY(zoom);
        frame();
        double left = 1e9, right = -1e9;
        // Measures the span of the floor tiles really present, in map coordinates, so it can be
        // compared with the camera's position at any zoom.
        for (const auto& child : country->floorLayer()->children()) {
            left = std::min(left, child->x());
            right = std::max(right, child->x());
        }
        const double cx = country->camera()->x();
        // The window ends on whole cells of 256 pixels, so the two sides may differ by about one
        // cell; 300 leaves room for that.
        EXPECT_NEAR(cx - left, right - cx, 300) << zoom;
        // Half the stage's 1136 pixels in map pixels: 710 at zoom 0.8, 568 at 1 and about 379 at
        // 1.5. The smallest zoom needs the widest window.
        EXPECT_GE(right - cx, 568 / zoom) << "no cells missing at the right edge at zoom " << zoom;
    }
}

TEST(CountrySpritePoolTest, PastItsSizeThePoolGrowsAndKeepsEverySprite) {
    // The pool is static and outlives a test, so it is reset before and after.
    game::CountryBuildPool::resetForTests();
    game::CountryBuildPool::initialize(500, 128);
    // A second initialize changes nothing: the sprites below still have the tile height 128 of the
    // first call.
    game::CountryBuildPool::initialize(10, 64);
    std::vector<std::shared_ptr<game::CountryBuild>> out;
    // `out` holds on to every sprite, so none can be handed out twice and the 501st has to be made
    // beyond the initial 500. All 501 must be idle once they are returned.
    for (int i = 0; i < 501; ++i) out.push_back(game::CountryBuildPool::getDisplay());
    EXPECT_EQ(out.back()->tileHeight(), 128u);
    for (auto& sprite : out) game::CountryBuildPool::putDisplay(sprite);
    EXPECT_EQ(game::CountryBuildPool::idleCount(), 501u);
    game::CountryBuildPool::resetForTests();
}

// Tap routing: what opens for an object of a kind, owner and alliance.
struct RouteCase {
    const char* name;
    uint32_t kind, type;
    uint64_t owner;
    uint32_t theirAlliance, myAlliance;
    int32_t rank;
    const char* opens;  // a pop-over's id, "dialog" for a plain dialog, or a dialog render's id
    bool queried;
};

class TapRoutingTest : public CountryMapTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(TapRoutingTest, TheObjectsPopUpAndItsDetailQuery) {
    const RouteCase& c = GetParam();
    // The pop-ups load pictures by address.
    engine::Pools::resource = std::make_shared<engine::Resource>();
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    seconds(0.6);
    // Set after the map is built and before the tap, together with the tutorial index the fixture
    // has already put at its end.
    game::NoobData::resCmpl = game::NoobData::motCmpl = true;
    game::CityData::player->allianceId = c.myAlliance;
    game::CityData::player->sRank = c.rank;
    auto build = object(8001, 100, 300, c.kind);
    build->sType = c.type;
    build->i64Owner = game::UInt64::fromValue(c.owner);
    build->nParam5 = c.theirAlliance;
    push(build);
    // Not const: showBuildUi takes the cell by reference and may change it.
    rt::Point cell{100, 300};
    std::string panel;
    // Full panels are no pop-overs; they are announced by an event that carries their mediator.
    // The listener lives as long as this handle, so it has to be kept until the tap is done.
    auto panels =
        engine::Pools::eventDispatcher->addEventListener(game::ViewManager::ADD_PANEL, [&](rt::Event& e) {
            if (const auto* m = std::any_cast<std::shared_ptr<engine::Mediator>>(&e.data()))
                panel = (*m)->className();
        });
    game::CountryBuildLogic::getInstance().showBuildUi(cell, country->map()->mapConfig());
    std::string opened = popover();
    // Keeps what follows the last colon, so a class name with its namespace compares by its bare
    // name. A pop-over counts first, then a panel, then a dialog.
    if (opened.empty() && !panel.empty()) opened = panel.substr(panel.rfind(':') + 1);
    if (opened.empty() && engine::JAlert::hasOne()) {
        auto render = engine::JAlert::openAlerts().back()->itemRender();
        opened = render->renderId() == "default" ? "dialog" : render->renderId();
    }
    EXPECT_EQ(opened, c.opens);
    // A rebel army's pop-over asks the rebel progress before the detail query goes.
    const size_t own = c.kind == game::CountryBuildLogic::REBEL ? 1 : 0;
    const auto frames = sent((c.queried ? 3 : 2) + own);
    ASSERT_EQ(frames.size(), (c.queried ? 3u : 2u) + own);
    if (c.queried) {
        // Action 4 names the object by its 64-bit id alone; the cell and kingdom fields stay zero.
        EXPECT_EQ(nettest::hex(frames.back()),
                  bodyHex(5205, nettest::WireBytes().u16(4).u16(0).u32(0).u32(0).u32(0).u64(8001, 0),
                          uint32_t(2 + own)));
    }
}

// Owner 77 is the player's own city id. For an alliance building the owner field holds an alliance
// instead: 5 matches the player's alliance and opens its panel, while 6 opens nothing yet still
// sends the detail query. Cases that differ in one value, such as rank 3 and rank 4, pin down that
// the value doesn't change the result.
INSTANTIATE_TEST_SUITE_P(
    Objects, TapRoutingTest,
    ::testing::Values(RouteCase{"Corpse", 1, 10, 0, 0, 0, 0, "MonsterDeathRender", true},
                      RouteCase{"ResourceType20ByOwner", 1, 20, 0, 0, 0, 0, "MapResourceDataRender", true},
                      RouteCase{"OwnResource", 1, 1, 77, 0, 0, 0, "MapResourceDataRender", true},
                      RouteCase{"OthersResource", 1, 1, 99, 0, 0, 0, "MapResourceDataRender", true},
                      RouteCase{"MonsterWithoutAlliance", 2, 1, 0, 0, 0, 0, "dialog", false},
                      RouteCase{"MonsterWithAlliance", 2, 1, 0, 0, 5, 1, "HeroAttackMonsterRender", true},
                      RouteCase{"OwnCity", 3, 0, 77, 0, 0, 0, "MapBuildDataRender", true},
                      RouteCase{"LoneCityLonePlayer", 3, 0, 99, 0, 0, 0, "MapBuildNullRender", true},
                      RouteCase{"AllianceCityLonePlayer", 3, 0, 99, 4, 0, 0, "MapBuildNullRender", true},
                      RouteCase{"LoneCityRank3", 3, 0, 99, 0, 5, 3, "MapBuildNullRender", true},
                      RouteCase{"LoneCityRank4", 3, 0, 99, 0, 5, 4, "MapBuildNullRender", true},
                      RouteCase{"OtherAllianceCity", 3, 0, 99, 4, 5, 1, "MapBuildOtherRender", true},
                      RouteCase{"AlliedCity", 3, 0, 99, 5, 5, 1, "MapBuildAllianceRender", true},
                      RouteCase{"OwnGarrison", 4, 0, 77, 0, 0, 0, "MapBuildDataRender", true},
                      RouteCase{"AlliedGarrison", 4, 0, 99, 5, 5, 1, "MapBuildDataRender", true},
                      RouteCase{"LoneGarrisonLonePlayer", 4, 0, 99, 0, 0, 0, "MapBuildDataRender", true},
                      RouteCase{"OwnAllianceBuilding", 5, 0, 5, 0, 5, 1, "MapAllianceMyCityMediator", true},
                      RouteCase{"OtherAllianceBuildingHasNoPopUpId", 5, 0, 6, 0, 5, 1, "", true},
                      RouteCase{"HolyLand", 6, 0, 0, 0, 0, 0, "MapHolyLandRender", true},
                      RouteCase{"Checkpoint", 7, 0, 0, 0, 0, 0, "MapCheckPointAlertRender", true},
                      RouteCase{"Rebels", 8, 0, 0, 0, 0, 0, "RebelArmyRender", true},
                      RouteCase{"UnknownKindIsAnEmptyCell", 9, 0, 0, 0, 0, 0, "MapNullDataRender", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountryMapTest, TapsOnTheHolyNeighboursTilesAndTheTutorialsCell) {
    engine::Pools::resource = std::make_shared<engine::Resource>();
    ASSERT_NO_FATAL_FAILURE(buildCountry());
    seconds(0.6);
    const engine::MapConfig& config = country->map()->mapConfig();
    // The object stands at (90, 360) and the tap lands on the cell to its right, which has no
    // object of its own but counts as part of the holy land.
    push(object(9001, 90, 360, 6, 600100));
    rt::Point neighbour{91, 360};
    game::CountryBuildLogic::getInstance().showBuildUi(neighbour, config);
    EXPECT_EQ(neighbour, CountryData::HOLYPOINT) << "changed in place, for the tap image";
    EXPECT_EQ(popover(), "MapHolyLandRender");
    // Closed after each step, because popover() reports the newest one still open and would
    // otherwise return this one for a later tap.
    game::Suspend::closeAll();

    // Tile types from the sample map: a teleport zone and a hint cell.
    rt::Point zone{90, 341}, hint{102, 392};
    EXPECT_EQ(game::CountryBuildLogic::getMapTileType(zone, config), 7u);
    game::CountryBuildLogic::getInstance().showBuildUi(zone, config);
    ASSERT_TRUE(engine::JAlert::hasOne());
    engine::JAlert::closeAll();
    EXPECT_EQ(game::CountryBuildLogic::getMapTileType(hint, config), 8u);
    game::CountryBuildLogic::getInstance().showBuildUi(hint, config);
    ASSERT_TRUE(engine::JAlert::hasOne());
    engine::JAlert::closeAll();
    // A tile without its row is an ordinary empty cell.
    engine::MapConfig odd = config;
    odd.layerData[1][size_t(300) * 180 + 50] = 99;
    rt::Point rowless{50, 300};
    game::CountryBuildLogic::getInstance().showBuildUi(rowless, odd);
    EXPECT_EQ(popover(), "MapNullDataRender");
    game::Suspend::closeAll();

    // Step 503: only the target cell counts, and an empty one moves the tutorial on.
    game::NoobData::index = 503;
    game::NoobData::outCmpl = false;
    game::NoobData::buildPos = rt::Point{110, 310};
    rt::Point beside{111, 310}, target{110, 310};
    // The neighbour of the target is ignored: it opens not even the empty cell's pop-over that a
    // tap outside the tutorial would bring.
    game::CountryBuildLogic::getInstance().showBuildUi(beside, config);
    EXPECT_EQ(popover(), "");
    // The target cell holds no object, so no pop-over opens here either, but the step goes from
    // 503 to 510 and is marked complete.
    game::CountryBuildLogic::getInstance().showBuildUi(target, config);
    EXPECT_EQ(popover(), "");
    EXPECT_EQ(game::NoobData::index, 510u);
    EXPECT_TRUE(game::NoobData::outCmpl);
}

// These rules read only the object passed in, so the test needs no map, stage or server.
TEST(CountryBuildRulesTest, StateIconsShieldAndEffectRows) {
    game::MapBuildReceiveVo city;
    city.sObjType = 3;
    // The last pair is the fallback: a value without an icon gives an empty name.
    for (auto [param, name] : std::vector<std::pair<uint32_t, std::string>>{
             {210, "build_title_2"}, {10, "HeroIcon"}, {11, "build_CaptrueHeroMoney"}, {1, ""}}) {
        city.nParam6 = param;
        EXPECT_EQ(game::CountryBuildLogic::getBuildStateName(city), name) << param;
    }
    // The state is a set of bits and the shield is the one worth 2. 6 is 4 + 2 and has it; 4 alone
    // does not. A null object counts as having none.
    city.sState = 6;
    EXPECT_TRUE(game::CountryBuildLogic::isHasDove(&city));
    city.sState = 4;
    EXPECT_FALSE(game::CountryBuildLogic::isHasDove(&city));
    EXPECT_FALSE(game::CountryBuildLogic::isHasDove(nullptr));
}

}  // namespace
}  // namespace countrytest
