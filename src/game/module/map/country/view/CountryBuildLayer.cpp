/*
 * Keeps one record per occupied cell and makes sprites only for cells in the camera's window.
 * Pushes come in through refreshBuild() and disappareBuild(), which edit the records and report
 * each applied change on the hub. Each frame checkSpriteVisibilites() compares records with the
 * window, calling realise() for objects that came in and release() for those that left. A record
 * with an id is a server object, while one with isData set and no id is a fixed feature. _shown
 * lists the keys of server objects that have a sprite, so realise() and release() must keep it in
 * step with displayObject.
 */
#include "game/module/map/country/view/CountryBuildLayer.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/isolib/IsoMap.h"
#include "game/configs/database/vo/CountryBuildCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapDisappare.h"
#include "game/module/map/country/view/CountryMonsterLayer.h"
#include "game/module/map/pools/CountryPools.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

// Rows of `countryBuild` that model player cities.
constexpr uint32_t FIRST_CITY_MODEL = 300100;
constexpr uint32_t LAST_CITY_MODEL = 300104;
// The tutorial's step that frames the checkpoint cell.
constexpr uint32_t TUTORIAL_CELL_STEP = 503;

// Gives 0 while there is no player, in which case a city of any kingdom other than 0 gets the
// enemy picture.
uint32_t homeKingdom() {
    return CityData::player ? CityData::player->oldServerGroup : 0;
}

}  // namespace

CountryBuildLayer::CountryBuildLayer(const std::shared_ptr<engine::IsoMap>& map) : IsoLayer2(map) {
    _registration = InterFaceRegistration(this);
    if (auto bus = engine::Pools::eventDispatcher)
        _clearListener =
            bus->addEventListener(CountryBuildEvent::CLEAR_LAY_DATA, [this](rt::Event&) { clearLayData(); });
    if (auto bus = engine::Pools::eventDispatcher)
        _noobListener = bus->addEventListener(CountryBuildEvent::NOOB_START_PASS_MAP_BUILD,
                                              [this](rt::Event&) { pointTutorial(); });
}

// Runs on the tutorial's event and again from checkSpriteVisibilites() while the wait flag is set.
// The flag is cleared first and set again only when the sprite is absent or off the stage, so a
// changed step or a model of the monster layer ends the wait.
void CountryBuildLayer::pointTutorial() {
    _noobWaiting = false;
    if (!NoobData::buildPos || NoobData::index != TUTORIAL_CELL_STEP) return;
    const auto x = uint32_t(NoobData::buildPos->x), y = uint32_t(NoobData::buildPos->y);
    const engine::IsoLayerData* record = findRecord(x, y);
    if (record && !record->id64.empty())
        if (MapInfoData::Build build = MapInfoData::getInstnace().getVoById64(record->id64);
            build && CountryMonsterLayer::serves(build->sObjType))
            return;
    std::shared_ptr<CountryBuild> sprite = spriteAt(x, y);
    auto map = _map.lock();
    if (!sprite || !sprite->stage() || !map) {
        _noobWaiting = true;
        return;
    }
    // The cell's box, from the sprite's corner: a model still loading has no size of its own.
    const rt::Point corner = localToGlobal({sprite->x(), sprite->y()});
    // Converting both corners to stage coordinates brings the map's zoom into the frame: at scale
    // 0.5 a tile 120 wide gives a frame 60 wide.
    const rt::Point far = localToGlobal({sprite->x() + map->tileWidth(), sprite->y() + map->tileHeight()});
    NoobView::showMask(false);
    NoobView::showArrowRect(rt::Rectangle{corner.x, corner.y, far.x - corner.x, far.y - corner.y});
}

std::shared_ptr<CountryBuild> CountryBuildLayer::spriteAt(uint32_t x, uint32_t y) {
    const engine::IsoLayerData* record = findRecord(x, y);
    return record ? std::dynamic_pointer_cast<CountryBuild>(record->displayObject) : nullptr;
}

// The id is passed apart from the record because the two can differ: on an update the record still
// names the former object, and on an arrival it does not yet name the new one.
void CountryBuildLayer::fire(const std::string& type, const engine::IsoLayerData& record, uint32_t x,
                             uint32_t y, const std::string& id) const {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(
            type, false,
            CountryBuildEventData{{double(record.x), double(record.y)}, {double(x), double(y)}, id});
}

void CountryBuildLayer::tellView(const std::string& type, const engine::IsoLayerData& record, uint32_t x,
                                 uint32_t y) {
    dispatchEventWith(
        type, false,
        CountryBuildEventData{{double(record.x), double(record.y)}, {double(x), double(y)}, record.id64});
}

// Leaves the sprite as it is when the object has no model row. When only the texture is missing,
// the floor is still moved to the row's offset.
void CountryBuildLayer::giveModel(CountryBuild& sprite, const MapBuildReceiveVo& build) const {
    std::shared_ptr<const CountryBuildCfgVo> row = build.staticVo();
    if (!row) {
        rt::traceFoldedf("country map: object {} has no model row {}", build.i64MapDataID.toString(),
                         build.nModeType);
        return;
    }
    std::string name = row->mode;
    // Only the city rows have a second picture for foreign kingdoms. With home kingdom 3, a city
    // of kingdom 7 whose mode is "city_solo" is drawn as "city_enemy"; a name without "_solo"
    // stays unchanged.
    if (row->id >= FIRST_CITY_MODEL && row->id <= LAST_CITY_MODEL && build.sParam != homeKingdom()) {
        const size_t at = name.find("_solo");
        if (at != std::string::npos) name.replace(at, 5, "_enemy");
    }
    rt::TexturePtr texture =
        engine::Pools::isoAssetsManager ? engine::Pools::isoAssetsManager->getTexture(name) : nullptr;
    if (texture)
        sprite.setFloorTexture(std::move(texture));
    else
        rt::traceFoldedf("country map: no picture \"{}\" for object {}", name, build.i64MapDataID.toString());
    sprite.moveFloor(row->offsetX, row->offsetY);
}

void CountryBuildLayer::refreshBuild(const MapBuildReceiveVo& build) {
    // Pushes for a kingdom not on view are dropped, since their cells would land on the wrong map.
    if (build.sServerGroup != CountryData::getInstance().curServerGroup) return;
    switch (build.sAction) {
        case MapBuildActionType::MAP_BUILD_ACTION_ADD:
            place(build);
            break;
        case MapBuildActionType::MAP_BUILD_ACTION_UPDATE:
            change(build);
            break;
        case MapBuildActionType::MAP_BUILD_ACTION_TRANS:
            arrive(build);
            break;
        default:
            break;
    }
}

void CountryBuildLayer::place(const MapBuildReceiveVo& build) {
    const uint32_t x = build.sPosX, y = build.sPosY;
    // Both bounds matter because keys are split by _numCols: with 500 columns, cell (2, 505) would
    // have key 1505, which reads back as (3, 5).
    const bool onMap = hasCells() && x < _numRows && y < _numCols;
    const engine::IsoLayerData* held = onMap ? findRecord(x, y) : nullptr;
    const std::string id = build.i64MapDataID.toString();
    if (held && held->id64 == id) {
        // The server sends an area's objects again when the map comes back to it.
        rt::traceDebugf("country map: object {} at ({}, {}) is placed already", id, x, y);
        return;
    }
    if (!onMap || (held && !held->id64.empty())) {
        rt::traceFoldedf("[WARN] country map: object {} not placed at ({}, {}): {}", id, x, y,
                         onMap ? "the cell holds object " + held->id64 : "no such cell");
        return;
    }
    engine::IsoLayerData& record = this->record(x, y);
    // Only a fixed feature can still be here, as a cell holding another object was refused above.
    // Its sprite goes back to the pool before the record is filled, because takeAway() clears
    // isData and the id.
    if (record.displayObject) takeAway(record, recordIndex(x, y));
    record.isData = true;
    record.id64 = id;
    // The pushed record goes along, so the sprite does not depend on the store having it yet. Off
    // view the id alone is kept, and a later frame makes the sprite; the add event goes out either
    // way.
    if (inView(x, y)) realise(record, x, y, &build);
    fire(CountryBuildEvent::ADD_MAP_BUILD, record, x, y, id);
}

void CountryBuildLayer::change(const MapBuildReceiveVo& build) {
    engine::IsoLayerData* record = findRecord(build.sPosX, build.sPosY);
    const std::string id = build.i64MapDataID.toString();
    // An update never places an object: without one on the cell it is logged and dropped.
    if (!record || record->id64.empty()) {
        rt::traceFoldedf("country map: update of {} at ({}, {}) finds no object there", id, build.sPosX,
                         build.sPosY);
        return;
    }
    // The listeners read the new record from the store before the sprite changes.
    if (record->isData) fire(CountryBuildEvent::UPDATE_MAP_BUILD, *record, build.sPosX, build.sPosY, id);
    // The record names the object as its sprite does: a sprite made later shows the same.
    record->id64 = id;
    auto sprite = std::dynamic_pointer_cast<CountryBuild>(record->displayObject);
    if (!sprite) return;  // off view: its sprite is made from the store as it comes into view
    sprite->id64 = id;
    // Clears the offset of the former model. Without a model row for the update, the old picture
    // stays, at offset zero.
    sprite->moveFloor(0, 0);
    if (build.staticVo()) giveModel(*sprite, build);
}

void CountryBuildLayer::arrive(const MapBuildReceiveVo& build) {
    // Placed once the teleport effect has played and notifies the add.
    if (std::optional<engine::IsoLayerData> record = layerDataAt(build.sPosX, build.sPosY))
        fire(CountryBuildEvent::TRANS_TO_MAP_BUILD, *record, build.sPosX, build.sPosY,
             build.i64MapDataID.toString());
}

void CountryBuildLayer::disappareBuild(const MapDisappareReceiveVo& gone) {
    const std::string id = gone.i64MapDataID.toString();
    // The store has to hold the object until this call is done, as its kingdom and cell are read
    // from there. A removal for an unknown object does nothing.
    MapInfoData::Build stored = MapInfoData::getInstnace().getVoById64(id);
    if (!stored || stored->sServerGroup != CountryData::getInstance().curServerGroup) return;
    // The stored cell, not the one the removal names.
    const uint32_t x = stored->sPosX, y = stored->sPosY;
    // A copy, because takeAway() empties the record and dropIfEmpty() may erase it, while the
    // events below still need its pixel point.
    const std::optional<engine::IsoLayerData> at = layerDataAt(x, y);
    if (!at) return;
    if (engine::IsoLayerData* record = findRecord(x, y)) {
        takeAway(*record, recordIndex(x, y));
        dropIfEmpty(recordIndex(x, y));
    }
    fire(CountryBuildEvent::REMOVE_MAP_BUILD, *at, x, y, id);
    if (gone.sAction == MapBuildDisappareActionType::MAP_OBJ_DISAPPARE_ACTION_TRANSAWAY)
        fire(CountryBuildEvent::TRANS_AWAY_MAP_BUILD, *at, x, y, id);
}

// Ends the placement as well as the sprite. release() alone keeps the id, which is what an object
// merely leaving the view needs.
void CountryBuildLayer::takeAway(engine::IsoLayerData& record, size_t key) {
    record.isData = false;
    release(record, key);
    record.id64.clear();
}

void CountryBuildLayer::realise(engine::IsoLayerData& record, uint32_t x, uint32_t y,
                                const MapBuildReceiveVo* pushed) {
    // Holds a share of the stored record, so that the pointer taken below stays valid while the
    // model is given.
    MapInfoData::Build stored = pushed ? nullptr : MapInfoData::getInstnace().getVoById64(record.id64);
    std::shared_ptr<CountryBuild> sprite = CountryBuildPool::getDisplay();
    if (const MapBuildReceiveVo* build = pushed ? pushed : stored.get())
        giveModel(*sprite, *build);
    else
        rt::traceFoldedf("country map: object {} at ({}, {}) is not in the store", record.id64, x, y);
    sprite->id64 = record.id64;
    sprite->setName("mapObject" + record.id64);  // for the desktop's control input
    sprite->pos = {double(x), double(y)};
    sprite->setX(record.x);
    sprite->setY(record.y);
    record.displayObject = sprite;
    addChild(sprite);
    _shown.push_back(recordIndex(x, y));
}

void CountryBuildLayer::release(engine::IsoLayerData& record, size_t key) {
    auto sprite = std::dynamic_pointer_cast<CountryBuild>(record.displayObject);
    record.displayObject.reset();
    if (!sprite) return;
    // The last key fills the gap, so removal moves no others but the order is lost: taking 4 from
    // [4, 9, 7] leaves [7, 9]. Features are not listed, so the search may find nothing.
    if (auto at = std::find(_shown.begin(), _shown.end(), key); at != _shown.end()) {
        *at = _shown.back();
        _shown.pop_back();
    }
    if (sprite->parent() == this) removeChild(sprite.get());
    // Pooled sprites are used again for other objects and for features, so the picture, id and
    // name of this one must not go along.
    sprite->removeAll();
    sprite->id64 = "-1";
    sprite->setName("");
    CountryBuildPool::putDisplay(std::move(sprite));
}

bool CountryBuildLayer::inWindow(const Window& window, int64_t x, int64_t y) const {
    // The cell range is half open: with x0 10 and x1 20, rows 10 to 19 pass. A cell must then also
    // have its point inside the pixel box.
    if (x < window.x0 || x >= window.x1 || y < window.y0 || y >= window.y1) return false;
    // Closed on the left and top, as a rectangle holds its points.
    const rt::Point p = cellPoint(uint32_t(x), uint32_t(y));
    return p.x >= window.left && p.x < window.right && p.y >= window.top && p.y < window.bottom;
}

bool CountryBuildLayer::inView(uint32_t x, uint32_t y) const {
    if (x >= _numRows || y >= _numCols || !hasCells()) return false;
    // An object placed before the first frame gets its sprite at once; the first frame check takes
    // it back if it lies outside.
    return !_window || inWindow(*_window, x, y);
}

// Returns a separate list, so callers may erase records while they walk it. Features are left out
// by their empty id, and sorting makes the events go out row by row.
std::vector<size_t> CountryBuildLayer::placedKeys() const {
    std::vector<size_t> keys;
    for (const auto& [key, record] : _layerDatas)
        if (!record.id64.empty()) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void CountryBuildLayer::clearLayData() {
    for (const size_t key : placedKeys()) {
        const auto x = uint32_t(key / _numCols), y = uint32_t(key % _numCols);
        auto held = _layerDatas.find(key);
        if (held == _layerDatas.end() || held->second.id64.empty()) continue;
        // First the event, so that its listeners still find the object in the store.
        const std::string id = held->second.id64;
        fire(CountryBuildEvent::REMOVE_MAP_BUILD, held->second, x, y, id);
        // Looked up again because a listener may have changed the records, which could leave the
        // earlier iterator or reference invalid.
        held = _layerDatas.find(key);
        if (held == _layerDatas.end()) continue;
        takeAway(held->second, key);
        dropIfEmpty(key);
    }
    // The store is emptied last, after the listeners of every removal have had the chance to read
    // it.
    MapInfoData::getInstnace().dispose();
}

std::vector<CountryBuildEventData> CountryBuildLayer::placedEvents() const {
    std::vector<CountryBuildEventData> placed;
    for (const size_t key : placedKeys()) {
        const engine::IsoLayerData& record = _layerDatas.at(key);
        placed.push_back({{double(record.x), double(record.y)},
                          {double(key / _numCols), double(key % _numCols)},
                          record.id64});
    }
    return placed;
}

void CountryBuildLayer::checkSpriteVisibilites() {
    auto map = _map.lock();
    std::optional<Window> window = cullWindow();
    // Without a map or a window the frame changes nothing, and the former window stays in force.
    if (!map || !window) return;
    // Set before any sprite is made, so that listeners told below get answers from inView() for
    // this frame.
    _window = window;
    for (int64_t x = window->x0; x < window->x1; ++x) {
        for (int64_t y = window->y0; y < window->y1; ++y) {
            const auto cx = uint32_t(x), cy = uint32_t(y);
            engine::IsoLayerData* held = findRecord(cx, cy);
            if (held && !held->id64.empty()) {
                // An object that has its sprite is left alone here; leaving the view is handled by
                // the pass over _shown below.
                if (!held->displayObject && inWindow(*window, x, y)) {
                    realise(*held, cx, cy, nullptr);
                    tellView(OBJECT_INTO_VIEW, *held, cx, cy);
                    if (_noobWaiting) pointTutorial();
                }
                continue;
            }
            // Cells without a server object fall back to the tile map, where 0 means there is no
            // feature to draw.
            const uint32_t value = cellValue(cx, cy);
            if (value == 0) continue;
            const bool inside = window->contains(cellPoint(cx, cy));
            // isData on a record without an id marks a feature already drawn, which keeps the
            // frame check from adding a second sprite.
            if (inside && !(held && held->isData)) {
                engine::IsoLayerData& record = this->record(cx, cy);
                std::shared_ptr<CountryBuild> feature = CountryBuildPool::getDisplay();
                feature->setFloorTexture(map->getTexture(value));
                feature->setX(record.x);
                feature->setY(record.y);
                record.isData = true;
                record.displayObject = feature;
                addChild(feature);
            } else if (!inside && held) {
                // A feature needs no lasting record: its tile value is enough to draw it again
                // when the cell returns to the window.
                takeAway(*held, recordIndex(cx, cy));
                dropIfEmpty(recordIndex(cx, cy));
            }
        }
    }
    // The placed objects that have left the window give their sprites back.
    std::vector<size_t> leaving;
    // The keys are gathered first because release() reorders and shortens _shown, which would
    // upset a loop running over it.
    for (const size_t index : _shown)
        if (!inWindow(*window, int64_t(index / _numCols), int64_t(index % _numCols)))
            leaving.push_back(index);
    for (const size_t index : leaving) {
        auto held = _layerDatas.find(index);
        if (held == _layerDatas.end()) continue;
        // The record keeps its id, so the object still counts as placed and gets a new sprite when
        // the camera returns.
        release(held->second, index);
        tellView(OBJECT_OUT_OF_VIEW, held->second, uint32_t(index / _numCols), uint32_t(index % _numCols));
    }
}

void CountryBuildLayer::putIsoDisplayObject(const std::shared_ptr<engine::IIsoDisplayObject>& displayObject) {
    CountryBuildPool::putDisplay(std::dynamic_pointer_cast<CountryBuild>(displayObject));
}

void CountryBuildLayer::dispose() {
    // Stops the clear event from reaching a layer that is being taken down. Unlike clearLayData(),
    // this code fires no removal events and leaves the map store filled.
    _clearListener.reset();
    _registration.reset();
    _shown.clear();
    _window.reset();
    IsoLayer2::dispose();
}

}  // namespace game
