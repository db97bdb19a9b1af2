/*
 * Builds the scene of the kingdom map and decides when the server is asked for a new area. The
 * constructor starts the load, initializeMap() sets the camera bounds, the pools and the layers
 * and then raises _laidOut, and startMap() does nothing before that. Camera moves by event, by
 * cell and at the end of a drag lead to checkQuery(), which compares the camera with the last
 * query and sends a new one at once or after a delay. _tempCameraPos, _tempServerGroup and
 * _reqBCTimeId carry that state between calls. stopMap() closes what startMap() opened.
 */
#include "game/module/map/country/view/CountryMap.h"

#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/isolib/IsoUtils.h"
#include "engine/isolib/MapType.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICountryClear.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/logic/CountryMapLogic.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/logic/CountryRenderLogic.h"
#include "game/module/map/country/view/CountryArmyLayer.h"
#include "game/module/map/country/view/CountryBloodLayer.h"
#include "game/module/map/country/view/CountryBuildLayer.h"
#include "game/module/map/country/view/CountryBuildLevelLayer.h"
#include "game/module/map/country/view/CountryBuildNameLayer.h"
#include "game/module/map/country/view/CountryFlagLayer.h"
#include "game/module/map/country/view/CountryFloorLayer.h"
#include "game/module/map/country/view/CountryMarchLayer.h"
#include "game/module/map/country/view/CountryMonsterInfoLayer.h"
#include "game/module/map/country/view/CountryMonsterLayer.h"
#include "game/module/map/country/view/CountryStateLayer.h"
#include "game/module/map/country/view/CountryTopEffectLayer.h"
#include "game/module/map/country/view/CountryTransLayer.h"
#include "game/module/map/pools/CountryPools.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobFristMapSuspendRender.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"

namespace game {

namespace {

// The tutorial step that leads the player to the country map.
constexpr uint32_t WORLD_MAP_STEP = 500;

// An event sent while no dispatcher is set is dropped silently, so callers need no check of their
// own.
void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

// Gives 0 while there is no player data.
uint32_t ownKingdom() {
    return CityData::player ? CityData::player->serverGroup : 0;
}

// Converting a negative double to an unsigned integer is undefined in C++, so values below zero,
// and NaN too, become 0. The fraction is cut: 12.9 gives 12.
uint32_t cellOf(double value) {
    return value > 0 ? uint32_t(value) : 0;
}

}  // namespace

CountryMap::CountryMap()
    : CountryMap(uint32_t(engine::StageConstants::stageWidth),
                 uint32_t(engine::StageConstants::stageHeight)) {}

CountryMap::CountryMap(uint32_t width, uint32_t height)
    : IsoView(width, height, engine::MapType::STAGGERED), _viewWidth(width), _viewHeight(height) {
    // Nothing is requested without the store, and with _laidOut still false startMap() returns at
    // once.
    if (!engine::Pools::isoAssetsManager) {
        rt::traceError("country map: no map asset store; the map is not loaded");
        return;
    }
    const std::string& folder = AssetsPathConfig::MAP_PATH;
    initializeByLoad(folder + TILE_MAP, {folder + ATLAS + ".png", folder + ATLAS + ".xml"}, {ATLAS});
}

void CountryMap::initializeMap() {
    const double tw = _map->tileWidth(), th = _map->tileHeight();
    // Here numRow() serves as the count across and numCols() as the count down. Staggered rows
    // overlap by half a tile, hence the halved height below.
    const double columns = _map->numRow(), rows = _map->numCols();
    const double w = _viewWidth, h = _viewHeight;
    // The bounds apply to the camera, which is the centre of the view. With tiles of 200 by 100,
    // 100 across and 200 down, and a view of 1000 by 600, left is 700 and top 500. The width is
    // 20000 - 700 - 1000 = 18300 and the height 10000 - 500 - 600 + 700 = 9600, so the camera runs
    // from 700 to 19000 and from 500 to 10100.
    const double left = 2 * th + std::floor(w / 2), top = 2 * th + std::floor(h / 2);
    _dragRec =
        rt::Rectangle{left, top, tw * columns - left - w, std::floor(th * rows / 2) - top - h + BOTTOM_ROOM};
    _camera->dragRect = _dragRec;

    const uint32_t tileHeight = _map->tileHeight();
    // The pools are filled before the layers that draw on them are made.
    CountryFloorPool::initialize(POOL_SIZE, tileHeight);
    CountryBuildPool::initialize(POOL_SIZE, tileHeight);
    CountryBuildLevelPool::initialize(POOL_SIZE, tileHeight);
    CountryBuildStatePool::initialize(POOL_SIZE, tileHeight);

    // Bottom to top; the effect and teleport layers need no map.
    auto add = [this](const auto& layer) {
        _map->addLayer(layer);
        return layer;
    };
    _floorLayer = add(std::make_shared<CountryFloorLayer>(_map));
    _buildLayer = add(std::make_shared<CountryBuildLayer>(_map));
    _levelLayer = add(std::make_shared<CountryBuildLevelLayer>(_map));
    _monsterLayer = add(std::make_shared<CountryMonsterLayer>(_map));
    _effectLayer = add(std::make_shared<CountryTopEffectLayer>());
    _transLayer = add(std::make_shared<CountryTransLayer>());
    _nameLayer = add(std::make_shared<CountryBuildNameLayer>(_map));
    _monsterInfoLayer = add(std::make_shared<CountryMonsterInfoLayer>(_map));
    _marchLayer = add(std::make_shared<CountryMarchLayer>(_map));
    _flagLayer = add(std::make_shared<CountryFlagLayer>(_map));
    _stateLayer = add(std::make_shared<CountryStateLayer>(_map));
    _bloodLayer = add(std::make_shared<CountryBloodLayer>(_map));
    _armyLayer = add(std::make_shared<CountryArmyLayer>(_map));
    // Linked after the layers are made, since follow() is handed the build layer. A new overlay
    // that has to track the placed objects must join this list.
    for (const std::shared_ptr<CountryOverlayLayer>& overlay :
         std::initializer_list<std::shared_ptr<CountryOverlayLayer>>{
             _levelLayer, _monsterLayer, _effectLayer, _nameLayer, _monsterInfoLayer, _stateLayer})
        overlay->follow(_buildLayer);

    if (engine::Pools::isoAssetsManager) setTapImage(engine::Pools::isoAssetsManager->getTexture(TAP_IMAGE));
    // Set last, so that startMap() cannot run on a half-built scene: it uses _monsterLayer and
    // _buildLayer without a null check.
    _laidOut = true;
}

// The handlers hold a bare `this`. They last as long as their entries in _listeners, which
// stopMap() and dispose() clear, so a stopped map no longer reacts to these events.
void CountryMap::listenWhileStarted() {
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    auto on = [&](const std::string& type, std::function<void(rt::Event&)> handler) {
        _listeners.emplace_back(bus->addEventListener(type, std::move(handler)));
    };
    on(CountryMarchEvent::GOTO_ISO_POS, [this](rt::Event& e) {
        if (const rt::Point* cell = e.dataAs<rt::Point>())
            setCameraIsoPos(cell->x, cell->y);
        else
            rt::traceError("country map: \"GOTO_ISO_POS\" without a cell is ignored");
    });
    on(CountryMarchEvent::GOTO_STAGE_POS, [this](rt::Event& e) {
        if (const rt::Point* at = e.dataAs<rt::Point>())
            setCameraPos(at->x, at->y);
        else
            rt::traceError("country map: \"GOTO_STAGE_POS\" without a point is ignored");
    });
    on(EventType::REFRESH_COUNTRY_POS, [this](rt::Event&) { refreshCountryPos(); });
    // Gestures stay locked between these two events. startMap() turns them on again, so a lock
    // does not outlast a restart.
    on(CountryBuildEvent::NOOB_START_PASS_MAP_BUILD, [this](rt::Event&) { setGesturesEnabled(false); });
    on(CountryBuildEvent::NOOB_END_PASS_MAP_BUILD, [this](rt::Event&) { setGesturesEnabled(true); });
}

// A second call while running changes nothing, which keeps the listeners from being added twice
// and the enter request from being repeated.
void CountryMap::startMap() {
    if (!_laidOut || _running) return;
    IsoView::startMap();
    _running = true;
    setGesturesEnabled(true);
    dispatch(EventType::COUNTRY_LOAD_COMPLETE);
    CountryRenderLogic::getInstance().setup();
    listenWhileStarted();
    // The stop took the models away; the objects still placed get theirs back.
    _monsterLayer->showPlaced(_buildLayer->placedEvents());
    // The view measured in tiles, rounded up so that a partly shown tile counts: 1100 by 600 with
    // tiles of 200 by 100 gives 6 and 6.
    CountryNetLogic::enterWorldMap(uint32_t(std::ceil(double(_viewWidth) / _map->tileWidth())),
                                   uint32_t(std::ceil(double(_viewHeight) / _map->tileHeight())));
    const PlayerVo* player = CityData::player.get();
    // Without player data the position handed over is cell 0, 0.
    CountryMapLogic::getInstance().tryWantToCountry(player ? cellOf(player->sPosX) : 0,
                                                    player ? cellOf(player->sPosY) : 0);
    if (!NoobData::outCmpl && NoobData::index == WORLD_MAP_STEP) {
        NoobManager::getInstance().finishStep(NoobData::stepName(WORLD_MAP_STEP));
        if (queryCheckPointPos) queryCheckPointPos();
    } else if (NoobData::SecTimeToWorld) {
        // Cleared before opening, so the view opens once for each time the flag is set.
        NoobData::SecTimeToWorld = false;
        NoobFristMapSuspendRender::open();
    }
}

// The inner part answers a start and is skipped when none is open, so dispose() after a stop sends
// no second exit request. The base is stopped in either case.
void CountryMap::stopMap() {
    if (_running) {
        InterFaceManager::getInstance().update(&ICountryClear::clearCountry);
        CountryRenderLogic::getInstance().dispose();
        CountryNetLogic::exitWorldMap(CountryData::getInstance().curServerGroup);
        // With no last position, the first check after the next start is due even if the camera
        // has not moved.
        _tempCameraPos.reset();
        cancelQuery();
        _listeners.clear();
    }
    _running = false;
    IsoView::stopMap();
}

// The base goes first, because checkQuery() must read the position the camera really took after
// clamping.
void CountryMap::setCameraPos(double x, double y) {
    IsoView::setCameraPos(x, y);
    if (_map) checkQuery();
}

void CountryMap::setCameraIsoPos(double x, double y) {
    dispatch(EventType::CAMERA_MOVE);
    if (!_map) return;
    // The conversion gives the corner of the cell's box, so half a tile is added each way: a
    // corner at 400, 300 with tiles of 200 by 100 puts the camera at 500, 350.
    const rt::Point at = engine::IsoUtils::isoToScreen2({std::floor(x), std::floor(y)}, _map->tileHeight());
    setCameraPos(at.x + _map->tileWidth() / 2.0, at.y + _map->tileHeight() / 2.0);
}

rt::Point CountryMap::centreCell() const {
    if (!_map) return {};
    return engine::IsoUtils::screenToIso2({_camera->x(), _camera->y()}, _map->tileHeight());
}

// A query is due at the first check after a start, on a change of kingdom, or once the camera is
// half a view from where the last query was sent. Distance is not measured from the last check, so
// small moves add up: in a view of 1000 by 600, 500 across or 300 down is enough.
void CountryMap::checkQuery(bool forced) {
    CountryData& country = CountryData::getInstance();
    bool due = false;
    if (!_tempCameraPos) {
        _tempCameraPos = rt::Point{_camera->x(), _camera->y()};
        due = true;
    }
    const rt::Point cell = centreCell();
    // The forced way skips the distance test, the coordinate event and the delay.
    if (forced) {
        sendQuery(cell);
        return;
    }
    // Fired even when no query is due, so listeners get the centre cell after small moves too.
    dispatch(CountryMarchEvent::SYNC_CAMERA_COORDINATE,
             CameraCoordinate{country.curServerGroup, int32_t(cell.x), int32_t(cell.y)});
    if (country.curServerGroup != _tempServerGroup ||
        std::abs(_camera->x() - _tempCameraPos->x) >= _viewWidth / 2.0 ||
        std::abs(_camera->y() - _tempCameraPos->y) >= _viewHeight / 2.0)
        due = true;
    if (!due) return;
    // A due check replaces the waiting query, so several quick jumps end in one request for the
    // last cell.
    cancelQuery();
    // While a march is followed the camera may keep moving, and restarting the delay each time
    // could hold the query back, so it is sent at once.
    if (!country.followMarchId.empty()) {
        sendQuery(cell);
        return;
    }
    std::shared_ptr<rt::Juggler> juggler = engine::StageConstants::frameJuggler();
    if (!juggler) {
        sendQuery(cell);
        return;
    }
    // The juggler may still hold the call when this view is gone. The weak pointer expires with
    // _alive, and the call then returns before it touches `this`.
    std::weak_ptr<int> alive = _alive;
    _reqBCTimeId = juggler->delayCall(
        [this, alive, cell] {
            if (alive.expired()) return;
            _reqBCTimeId.reset();
            sendQuery(cell);
        },
        QUERY_DELAY_S);
}

void CountryMap::sendQuery(const rt::Point& cell) {
    const uint32_t kingdom = CountryData::getInstance().curServerGroup;
    // Noted at sending time, so the next half view is measured from where the camera is now.
    _tempCameraPos = rt::Point{_camera->x(), _camera->y()};
    _tempServerGroup = kingdom;
    CountryNetLogic::queryOBJ(kingdom, cellOf(cell.x), cellOf(cell.y));
}

void CountryMap::cancelQuery() {
    if (_reqBCTimeId) _reqBCTimeId->cancel();
    _reqBCTimeId.reset();
}

// Sends the enter request again, with its last argument true, and then queries whether or not the
// camera has moved.
void CountryMap::refreshCountryPos() {
    if (!_map || !_camera) return;
    CountryNetLogic::enterWorldMap(uint32_t(std::ceil(double(_viewWidth) / _map->tileWidth())),
                                   uint32_t(std::ceil(double(_viewHeight) / _map->tileHeight())), true);
    checkQuery(true);
}

void CountryMap::touchGrid(rt::Point& cell) {
    if (!_map) return;
    CountryBuildLogic::getInstance().showBuildUi(cell, _map->mapConfig());
}

void CountryMap::dragHandler(const rt::Touch& touch) {
    const CountryData& country = CountryData::getInstance();
    switch (touch.phase()) {
        case rt::TouchPhase::BEGAN:
            // Holds back a waiting query during the drag. The check at its end compares the camera
            // with the last query again.
            cancelQuery();
            break;
        case rt::TouchPhase::MOVED:
            // Moves carry data here, and only in the player's own kingdom. The same event comes
            // without data from the end of a drag and from setCameraIsoPos(), so listeners must
            // accept both.
            if (country.curServerGroup == ownKingdom())
                dispatch(EventType::CAMERA_MOVE,
                         CameraMove{country.curServerGroup, _camera->x(), _camera->y()});
            break;
        case rt::TouchPhase::ENDED:
            checkQuery();
            dispatch(EventType::CAMERA_MOVE);
            break;
        default:
            break;
    }
}

// stopMap() goes first, while the map and layers are still in place. Resetting _alive disarms a
// late delayed call, and the layer pointers are let go after the base has disposed of the scene.
void CountryMap::dispose() {
    stopMap();
    _alive.reset();
    _listeners.clear();
    IsoView::dispose();
    _floorLayer.reset();
    _buildLayer.reset();
    _marchLayer.reset();
    _armyLayer.reset();
    _levelLayer.reset();
    _monsterLayer.reset();
    _effectLayer.reset();
    _transLayer.reset();
    _nameLayer.reset();
    _monsterInfoLayer.reset();
    _flagLayer.reset();
    _stateLayer.reset();
    _bloodLayer.reset();
}

}  // namespace game
