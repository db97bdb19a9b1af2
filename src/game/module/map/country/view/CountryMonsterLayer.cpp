/*
 * Keeps one animated model per cell for the monsters and rebel armies in view, driven by the
 * object layer's events. `add` notes the wanted atlas in `_paths` and starts a load; `show` builds
 * the clip when the frames arrive and enters it in `_models`. A key in `_paths` without one in
 * `_models` therefore means a load that has not yielded a model. A change of state goes through
 * `remove` and then `add`. The atlas use taken by a finished load is given back either by `show`,
 * when it rejects the frames, or by `remove`, together with the clip.
 */
#include "game/module/map/country/view/CountryMonsterLayer.h"

#include "engine/configs/StageConstants.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/ModeCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/EventType.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

// Raised from the model's bounds to the cell's.
constexpr double ARROW_DROP = 20;

// Rows are keyed one above the model type, so type 1203 reads row 1204; the sum is made in 64 bits
// so that it cannot wrap. Null while no static data is current or when the row is absent, and the
// callers then make no model.
std::shared_ptr<const ModeCfgVo> modeRow(const MapBuildReceiveVo& build) {
    auto data = MyStaticData::current();
    return data ? data->mode.get(int64_t{build.nModeType} + 1) : nullptr;
}

}  // namespace

CountryMonsterLayer::CountryMonsterLayer(const std::shared_ptr<engine::IsoMap>& map)
    : CountryOverlayLayer(map) {
    _registration = InterFaceRegistration(this);
    // Models only for the objects in view: one is loaded as its object comes into view and given up as it
    // leaves.
    listenBuild(CountryBuildEvent::ADD_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) {
                    if (objectInView(at)) add(at, build);
                });
    listenBuild(CountryBuildEvent::UPDATE_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) {
                    if (objectInView(at)) change(at, build);
                });
    // The kind is tested because a cell key does not tell what stands there: the removal of some
    // other object on the cell must not take the monster's model. The view is not tested, since
    // `remove` finds nothing to do on a cell without a model or load.
    listenBuild(CountryBuildEvent::REMOVE_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) {
                    if (serves(build.sObjType)) remove(cellKey(at.isoPos));
                });
    onObjectIntoView([this](const CountryBuildEventData& at, MapBuildReceiveVo& build) { add(at, build); });
    onObjectOutOfView([this](const CountryBuildEventData& at) { remove(cellKey(at.isoPos)); });
    listen(CountryBuildEvent::NOOB_START_PASS_MAP_BUILD, [this](rt::Event&) { pointTutorial(); });
    // A model plays only while it is in view: the juggler does not step the kingdom's every monster.
    playOnlyInView();
    // Whether or not the store still holds the objects.
    for (const std::string& type : {CountryBuildEvent::CLEAR_LAY_DATA, EventType::RECONNET})
        listen(type, [this](rt::Event&) { clearCountry(); });
}

bool CountryMonsterLayer::serves(uint32_t kind) {
    return kind == CountryBuildLogic::MONSTER || kind == CountryBuildLogic::REBEL;
}

// The model number is the type divided by 100 without remainder: type 1203 with no owner gives
// model 12 and MODE_PATH followed by "12/idel/12_idel_1"; with an owner, "12/attack/12_attack_1".
// As the owner is part of the path, comparing paths is enough to notice a change of state.
std::string CountryMonsterLayer::atlasPath(const MapBuildReceiveVo& build) {
    const std::string model = std::to_string(build.nModeType / 100);
    const std::string action = build.i64Owner == UInt64() ? IDLE : ATTACK;
    return AssetsPathConfig::MODE_PATH + model + "/" + action + "/" + model + "_" + action + "_1";
}

std::shared_ptr<rt::MovieClip> CountryMonsterLayer::modelAt(const std::string& key) const {
    auto it = _models.find(key);
    return it == _models.end() ? nullptr : it->second;
}

std::string CountryMonsterLayer::pathAt(const std::string& key) const {
    auto it = _paths.find(key);
    return it == _paths.end() ? "" : it->second;
}

// Each record is looked up anew, and objects no longer in the store are passed over. Calling this
// again does no harm to cells already served, because `add` leaves a noted cell alone.
void CountryMonsterLayer::showPlaced(const std::vector<CountryBuildEventData>& placed) {
    for (const CountryBuildEventData& at : placed)
        if (MapInfoData::Build build = MapInfoData::getInstnace().getVoById64(at.mapId64);
            build && objectInView(at))
            add(at, *build);
}

void CountryMonsterLayer::add(const CountryBuildEventData& at, const MapBuildReceiveVo& build) {
    if (!serves(build.sObjType) || !modeRow(build)) return;
    const std::string key = cellKey(at.isoPos);
    // One model per cell: a cell that is loading or already shown is left as it is, so a second
    // add takes no second atlas use.
    if (_models.count(key) || _paths.count(key)) return;
    const std::string path = atlasPath(build);
    // Noted before the load is asked for, because `show` accepts frames only if their path is the
    // one noted for the cell.
    _paths[key] = path;
    _loads.load(key, path,
                [this, at, path](const engine::MovieClipManager::Frames& frames) { show(at, path, frames); });
}

// Works from the record as it stands now, not as it stood when the load began: the object may have
// gone or changed in between.
void CountryMonsterLayer::show(const CountryBuildEventData& at, const std::string& path,
                               const engine::MovieClipManager::Frames& frames) {
    const std::string key = cellKey(at.isoPos);
    MapInfoData::Build build = MapInfoData::getInstnace().getVoById64(at.mapId64);
    std::shared_ptr<const ModeCfgVo> row = build ? modeRow(*build) : nullptr;
    if (disposed() || !build || !serves(build->sObjType) || pathAt(key) != path || !row ||
        _models.count(key)) {
        // The finished load has taken a use of the atlas; with no clip to hold it, it must be
        // given back here or it would never be released.
        engine::MovieClipManager::removeMovieclip(path);
        return;
    }
    // A row without a positive frame rate plays at 12 frames a second.
    auto model = std::make_shared<rt::MovieClip>(frames, row->fps > 0 ? double(row->fps) : 12.0);
    model->setTouchable(false);
    model->setLoop(row->loop == 1);
    model->setPivotX(row->pivotX);
    model->setPivotY(row->pivotY);
    model->setX(at.stagePos.x);
    model->setY(at.stagePos.y);
    model->play();
    putOnMap(model);  // on the juggler once in view
    // Needed only without a map, where `putOnMap` makes the model a plain child and no in-view
    // handler puts it on the juggler.
    if (auto juggler = engine::StageConstants::frameJuggler(); juggler && !map()) juggler->add(model);
    // Entered before the two steps below: `pointTutorial` finds the model through this table, and
    // `change` does nothing for a cell that has no model in it.
    _models[key] = model;
    if (_noobWaiting) pointTutorial();
    // Fought or freed while this model loaded: show the monster as it now stands.
    if (atlasPath(*build) != path) change(at, *build);
}

// Replaces the model only when its atlas path differs, for example from "idel" to "attack" as an
// owner appears. An update that leaves the path as it was does not restart the running clip.
void CountryMonsterLayer::change(const CountryBuildEventData& at, const MapBuildReceiveVo& build) {
    if (!serves(build.sObjType) || !modeRow(build)) return;
    const std::string key = cellKey(at.isoPos);
    const std::string path = atlasPath(build);
    auto noted = _paths.find(key);
    // While the first model loads, its arrival catches up with the change.
    if (noted == _paths.end() || noted->second == path || !_models.count(key)) return;
    // The order matters: `add` would refuse a cell that is still noted.
    remove(key);
    add(at, build);
}

// Handles both stages of a cell: without a model it withdraws the load, with one it takes the clip
// down and releases its atlas. An unknown key is harmless.
void CountryMonsterLayer::remove(const std::string& key) {
    auto noted = _paths.find(key);
    // Copied before the entry is erased, since the atlas is released by this path at the very end.
    const std::string path = noted == _paths.end() ? "" : noted->second;
    if (noted != _paths.end()) _paths.erase(noted);
    auto it = _models.find(key);
    if (it == _models.end()) {
        _loads.cancel(key);
        return;
    }
    // This pointer keeps the clip alive through the steps below, after its table entry is gone.
    std::shared_ptr<rt::MovieClip> model = it->second;
    _models.erase(it);
    model->stop();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(model);
    takeOffMap(model.get());
    model->dispose();
    engine::MovieClipManager::removeMovieclip(path);
}

void CountryMonsterLayer::pointTutorial() {
    if (!NoobData::buildPos) return;
    auto model = modelAt(cellKey(*NoobData::buildPos));
    // A model that is missing or not on the stage has no stage bounds to point at, so the request
    // is remembered, and `show` tries again whenever it places a model.
    if (!model || !model->stage()) {
        _noobWaiting = true;
        return;
    }
    NoobView::showMask(false);
    // Only the horizontal place comes from the model unchanged: a top of 300 becomes 320, and the
    // size is replaced by that of one tile, so the arrow marks the cell and not the whole picture.
    rt::Rectangle bounds = model->getBounds(model->stage());
    bounds.y += ARROW_DROP;
    bounds.width = tileWidth();
    bounds.height = tileHeight();
    NoobView::showArrowRect(bounds);
    _noobWaiting = false;
}

void CountryMonsterLayer::clearCountry() {
    _loads.cancelAll();
    // The keys are copied first, because `remove` erases from `_paths` and goes on using its key
    // afterwards; walking the map itself would break on both counts.
    std::vector<std::string> keys;
    for (const auto& entry : _paths) keys.push_back(entry.first);
    for (const std::string& key : keys) remove(key);
    _paths.clear();
    while (!_models.empty()) remove(_models.begin()->first);
}

// Clears before the base class does its part, since `remove` still needs the in-view list that the
// base `dispose` forgets.
void CountryMonsterLayer::dispose() {
    clearCountry();
    _registration.reset();
    CountryOverlayLayer::dispose();
}

}  // namespace game
