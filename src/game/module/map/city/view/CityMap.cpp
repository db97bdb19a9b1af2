/*
 * Loads the home city in two stages and then builds it. The constructor queues the layout file,
 * layoutLoaded() stores it and starts the load of the atlases and the tile map, and
 * initializeMap() sets the camera limits, the pools and the layers. Until that last step is done
 * startMap() does nothing. Delayed callbacks hold a weak copy of _alive and do nothing once
 * dispose() has dropped it.
 */
#include "game/module/map/city/view/CityMap.h"

#include <pugixml.hpp>

#include <sstream>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/isolib/MapType.h"
#include "game/common/ShowLoading.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/CityData.h"
#include "game/data/VIPLogic.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/city/data/CityTempData.h"
#include "game/module/map/city/logic/NoobStepRequest.h"
#include "game/module/map/city/view/CityBuildEffectLayer.h"
#include "game/module/map/city/view/CityBuildFlagIconLayer.h"
#include "game/module/map/city/view/CityBuildLayer.h"
#include "game/module/map/city/view/CityBuildLevelLayer.h"
#include "game/module/map/city/view/CityBuildNameLayer.h"
#include "game/module/map/city/view/CityBuildingLayer.h"
#include "game/module/map/city/view/CityFloorLayer.h"
#include "game/module/map/city/view/CityMapTop.h"
#include "game/module/map/civilian/CivilianManager.h"
#include "game/module/map/pools/CityPools.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr uint32_t LAST_WALKER = 16;
constexpr double WALKER_INTERVAL_S = 0.5;
constexpr const char* ATLASES[] = {"CityBg1", "CityBg2", "CityBuild"};

void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

// The heights are unsigned, so a plain subtraction would wrap round on a stage lower than the HUD.
// If the HUD took 100 pixels, a stage of 640 would give 540 and one of 80 would give 1.
uint32_t viewportHeight(uint32_t stageHeight) {
    return stageHeight > CityMap::HUD_HEIGHT ? stageHeight - uint32_t(CityMap::HUD_HEIGHT) : 1;
}

}  // namespace

CityMap::CityMap()
    : CityMap(uint32_t(engine::StageConstants::stageWidth), uint32_t(engine::StageConstants::stageHeight)) {}

CityMap::CityMap(uint32_t stageWidth, uint32_t stageHeight)
    : IsoView(stageWidth, viewportHeight(stageHeight), engine::MapType::STAGGERED),
      _viewWidth(stageWidth),
      _viewHeight(viewportHeight(stageHeight)) {
    setY(y() + SCENE_DROP);
    // The second load's progress goes to the loading scene.
    _listeners.emplace_back(addEventListener(PROGRESS, [](rt::Event& e) {
        if (const double* ratio = e.dataAs<double>()) showLoading(TypeTexts::word("initCity"), *ratio);
    }));
    const std::shared_ptr<rt::AssetStore>& store = engine::Pools::isoAssetsManager;
    if (!store) {
        rt::traceError("city: no map asset store; the city is not loaded");
        return;
    }
    store->enqueueWithName(AssetsPathConfig::MAP_PATH + LAYOUT_FILE, LAYOUT_NAME);
    std::weak_ptr<int> alive = _alive;
    store->loadQueue([this, alive](double ratio) {
        // The callback receives the progress of the queue, so values below 1 are passed over.
        if (!alive.expired() && ratio >= 1) layoutLoaded();
    });
}

void CityMap::layoutLoaded() {
    const std::shared_ptr<rt::AssetStore>& store = engine::Pools::isoAssetsManager;
    rt::XmlPtr doc = store ? store->getXml(LAYOUT_NAME) : nullptr;
    if (!doc || !doc->document_element()) {
        rt::traceErrorf("city: the layout file {} did not load; the city is not drawn",
                        AssetsPathConfig::MAP_PATH + LAYOUT_FILE);
        return;
    }
    // The layout is kept in the city state as a document of its own.
    std::ostringstream text;
    doc->save(text);
    // Stored before the second load is started, so the layout is already in the city state when
    // that load ends.
    CityLogic::setMapData(std::make_shared<rt::XmlTree>(rt::XmlTree::parse(text.str())));
    std::vector<std::string> files;
    // Each atlas needs its picture and its description, so the three names give six files.
    for (const char* atlas : ATLASES) {
        files.push_back(AssetsPathConfig::MAP_PATH + atlas + ".png");
        files.push_back(AssetsPathConfig::MAP_PATH + atlas + ".xml");
    }
    initializeByLoad(AssetsPathConfig::MAP_PATH + TILE_MAP, files, {std::begin(ATLASES), std::end(ATLASES)});
}

void CityMap::initializeMap() {
    _minScale = MIN_ZOOM;
    const double w = _viewWidth, h = _viewHeight;
    const double mapWidth = double(_map->tileWidth()) * _map->numRow();
    // On a staggered map neighbouring lines of cells overlap by half a tile, so two of them add
    // one tile height.
    const double mapHeight = double(_map->tileHeight()) * (_map->numCols() / 2);
    // The clamp keeps a strip at the left and right edges out of view.
    const double left = std::floor(w / 2) + EDGE_STRIP, top = std::floor(h / 2);
    // The limits are for the middle of the view. With a view 1000 wide, a map 3000 wide and a
    // strip of 10, left is 510 and the width 1980, so the middle moves between 510 and 2490.
    _dragRec = rt::Rectangle{left, top, mapWidth - std::floor(w / 2) - EDGE_STRIP - left,
                             mapHeight - std::floor(h / 2) - top};
    _camera->dragRect = _dragRec;
    // The floor's tiles take no touches, so a drag that starts on bare ground
    // would reach no part of the map: an unseen ground under the map takes it
    // for the drag. It lies outside the map, whose taps stay its own.
    auto ground = std::make_shared<rt::Quad>(mapWidth, mapHeight, 0x000000);
    ground->setAlpha(0);
    ground->setName("cityGround");
    _camera->container()->addChildAt(ground, 0);

    const uint32_t tileHeight = _map->tileHeight();
    // The pools come before the layers, because the floor and level layers take their sprites from
    // them while they are being set up.
    CityFloorPool::initialize(POOL_SIZE, tileHeight);
    CityBuildPool::initialize(POOL_SIZE, tileHeight);
    CityLevelPool::initialize(POOL_SIZE, tileHeight);
    setCameraPos(CAMERA_START_X, std::floor(h / 2) + SCENE_DROP);

    // Layers are added from the bottom up, the floor first and the flags last. Each one joins the
    // map before its initialize() runs.
    _floorLayer = std::make_shared<CityFloorLayer>(_map);
    _map->addLayer(_floorLayer);
    _buildLayer = std::make_shared<CityBuildLayer>(*this);
    _map->addLayer(_buildLayer);
    _buildLayer->initialize();
    _effectLayer = std::make_shared<CityBuildEffectLayer>();
    _map->addLayer(_effectLayer);
    _effectLayer->initialize();
    _buildingLayer = std::make_shared<CityBuildingLayer>();
    _map->addLayer(_buildingLayer);
    _buildingLayer->initialize();
    _levelLayer = std::make_shared<CityBuildLevelLayer>();
    _map->addLayer(_levelLayer);
    _levelLayer->initialize();
    _nameLayer = std::make_shared<CityBuildNameLayer>();
    _map->addLayer(_nameLayer);
    _nameLayer->initialize();
    _topLayer = std::make_shared<CityMapTop>();
    _map->addLayer(_topLayer);
    _topLayer->initialize();
    _flagLayer = std::make_shared<CityBuildFlagIconLayer>(*this);
    _map->addLayer(_flagLayer);
    _flagLayer->initialize();

    CityData::cityMapConfig = std::make_shared<engine::MapConfig>(_map->mapConfig());
    if (auto bus = engine::Pools::eventDispatcher)
        _listeners.emplace_back(bus->addEventListener(
            EventType::BE_IN_NOOB, [this](rt::Event&) { setGesturesEnabled(!NoobData::isInNoob); }));
    // Set once all layers stand. The request for a tutorial step comes last, so a step that starts
    // at once finds the buildings in place.
    _laidOut = true;
    CityTempData::getInstance().isMapLayed = true;
    NoobStepRequest::request();
}

void CityMap::startMap() {
    // An early call is dropped and not remembered: the map does not start by itself when the
    // layers are ready later.
    if (!_laidOut) return;
    IsoView::startMap();
    _running = true;
    dispatch(EventType::CITY_LOAD_COMPLETE);
    returnCheck();
}

void CityMap::stopMap() {
    IsoView::stopMap();
    _running = false;
}

void CityMap::returnCheck() {
    if (NoobData::overIndex != NoobData::BACK_TO_CITY) return;
    // Cleared first, so the return is handled once and the next startMap() passes it by. If
    // BACK_TO_CITY were 12, the index would become 11 and "step_11" would be finished; with an
    // active VIP it becomes OVER instead.
    NoobData::overIndex = 0;
    NoobData::index = VIPLogic::getInstance().isVipActivity() ? NoobData::OVER : NoobData::BACK_TO_CITY - 1;
    NoobManager::getInstance().finishStep("step_" + std::to_string(NoobData::index));
}

void CityMap::dragHandler(const rt::Touch& touch) {
    // _dragMoved lets the first move of a drag through and holds back the rest: MOVED, MOVED,
    // ENDED send one true and one false. A plain tap sends just the false.
    if (touch.phase() == rt::TouchPhase::MOVED && !_dragMoved) {
        _dragMoved = true;
        dispatch(EventType::SHOW_NAME, true);
    } else if (touch.phase() == rt::TouchPhase::ENDED) {
        _dragMoved = false;
        dispatch(EventType::SHOW_NAME, false);
    }
}

void CityMap::addOneCivilian(uint32_t no) {
    // The first value runs 1, 2, 3 and starts again: numbers 0, 1, 2, 3 give 1, 2, 3, 1.
    dispatch(EventType::CITY_CIVILIAN_ADD, CivilianEventData{no % 3 + 1, no, 0});
    // Each call plans the next one. Started with 0, the chain sends 17 events, the last for number
    // 16 after 16 waits of half a second, or 8 seconds. Without a juggler it ends after the
    // current event.
    if (no >= LAST_WALKER) return;
    std::shared_ptr<rt::Juggler> juggler = engine::StageConstants::frameJuggler();
    if (!juggler) return;
    std::weak_ptr<int> alive = _alive;
    juggler->delayCall(
        [this, alive, no] {
            if (!alive.expired()) addOneCivilian(no + 1);
        },
        WALKER_INTERVAL_S);
}

void CityMap::dispose() {
    // Dropped first, so that a load or a walker call that comes in during or after the teardown
    // does nothing.
    _alive.reset();
    _running = false;
    _listeners.clear();
    IsoView::dispose();
    // The layers are let go after the base has been disposed of, so they still exist while it
    // takes the map down.
    _floorLayer.reset();
    _buildLayer.reset();
    _effectLayer.reset();
    _buildingLayer.reset();
    _levelLayer.reset();
    _nameLayer.reset();
    _topLayer.reset();
    _flagLayer.reset();
}

}  // namespace game
