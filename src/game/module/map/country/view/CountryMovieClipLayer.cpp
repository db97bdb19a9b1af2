/*
 * Shows the effect clips of the objects in view, possibly several on a cell, each found by cell
 * key and effect id. `placeEffects` hands each usable mapping row to `movieClipAdd`, which moves a
 * clip already there, leaves a pending load alone, or starts a load that ends in `show`. Single
 * effects go through `movieClipRemove` and whole cells through `dropCell`; both withdraw pending
 * loads and pass finished clips to `takeOff`, which releases the atlas use.
 */
#include "game/module/map/country/view/CountryMovieClipLayer.h"

#include "engine/configs/StageConstants.h"
#include "game/common/EffectClips.h"
#include "game/configs/database/vo/CountryEffectMappingCfgVo.h"
#include "game/configs/database/vo/EffectCfgVo.h"
#include "game/data/type/EventType.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/MovieClip.h"

namespace game {

namespace {

// Cell 90_360 with effect 7 gives "90_360|7". The bar ends the cell part, so dropping the loads
// that begin with "90_360|" does not touch those of cell 90_3601.
std::string loadKey(const std::string& cell, uint32_t effectId) {
    return cell + "|" + std::to_string(effectId);
}

// The object is still on the map and not awaiting deletion.
bool standing(const std::string& id) {
    MapInfoData::Build build = MapInfoData::getInstnace().getVoById64(id);
    return build && !build->isReqGC;
}

}  // namespace

CountryMovieClipLayer::CountryMovieClipLayer() {
    _registration = InterFaceRegistration(this);
    // Not limited to objects in view, unlike the update below: an object that teleported out of
    // view must still have its old cell cleared, so `onAdd` tests the view itself.
    listenBuild(CountryBuildEvent::ADD_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) { onAdd(at, build); });
    listenBuild(CountryBuildEvent::UPDATE_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) {
                    if (objectInView(at)) onUpdate(at, build);
                });
    // Clips only for the objects in view: placed as one comes into view, dropped as it leaves.
    onObjectIntoView(
        [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) { placeEffects(at, build); });
    onObjectOutOfView([this](const CountryBuildEventData& at) { dropCell(cellKey(at.isoPos)); });
    listenBuild(CountryBuildEvent::REMOVE_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) {
                    // The rows are worked out from the stored record, so the object must still be
                    // in the store when this event is sent; `listenBuild` ignores the event
                    // otherwise.
                    for (const auto& mapping : CountryBuildLogic::getMappingCfgVos(&build))
                        if (EffectClips::effectRow(mapping->effectId))
                            movieClipRemove({at.stagePos, at.isoPos, mapping, at.mapId64});
                });
    for (const std::string& type : {CountryBuildEvent::CLEAR_LAY_DATA, EventType::RECONNET})
        listen(type, [this](rt::Event&) { clear(); });
}

// Finds finished clips only; an effect still loading gives null.
std::shared_ptr<rt::MovieClip> CountryMovieClipLayer::clipAt(const std::string& key,
                                                             uint32_t effectId) const {
    auto cell = _clips.find(key);
    if (cell == _clips.end()) return nullptr;
    auto clip = cell->second.find(effectId);
    return clip == cell->second.end() ? nullptr : clip->second;
}

size_t CountryMovieClipLayer::numClips() const {
    size_t count = 0;
    for (const auto& cell : _clips) count += cell.second.size();
    return count;
}

void CountryMovieClipLayer::onAdd(const CountryBuildEventData& at, MapBuildReceiveVo& build) {
    // Two zeros mean that there is no old cell; one coordinate above zero is enough to count as a
    // teleport.
    if (build.sOldPosX > 0 || build.sOldPosY > 0) {
        // Came by teleport: the clips of the cell it left go.
        dropCell(cellKey(build.sOldPosX, build.sOldPosY));
        // Resets the record itself, which is why it comes in as non-const: a later add of the same
        // record must not clear that old cell again, where another object may stand by then.
        build.sOldPosX = build.sOldPosY = 0;
    }
    if (objectInView(at)) placeEffects(at, build);
}

void CountryMovieClipLayer::onUpdate(const CountryBuildEventData& at, const MapBuildReceiveVo& build) {
    // Dropped first, or `movieClipAdd` would merely move the clips it finds, and effects that no
    // longer apply to the object would stay on the cell.
    dropCell(cellKey(at.isoPos));
    placeEffects(at, build);
}

void CountryMovieClipLayer::placeEffects(const CountryBuildEventData& at, const MapBuildReceiveVo& build) {
    for (const auto& mapping : CountryBuildLogic::getMappingCfgVos(&build))
        if (EffectClips::effectRow(mapping->effectId))
            movieClipAdd({at.stagePos, at.isoPos, mapping, at.mapId64});
}

// Does nothing for an object that has left the store or awaits deletion, or for an effect without
// a row.
void CountryMovieClipLayer::movieClipAdd(const CountryEffectData& data) {
    if (disposed() || !data.mappingVo || !standing(data.mapId64)) return;
    const uint32_t effectId = data.mappingVo->effectId;
    if (!EffectClips::effectRow(effectId)) return;
    const std::string cell = cellKey(data.isoPos);
    // The clip already there is only moved; it plays on and keeps its single atlas use.
    if (auto shown = clipAt(cell, effectId)) {
        shown->setX(data.stagePos.x + data.mappingVo->offsetX);
        shown->setY(data.stagePos.y + data.mappingVo->offsetY);
        return;
    }
    const std::string key = loadKey(cell, effectId);
    // A second add while the frames load: the first load makes the clip.
    if (_loads.pending(key)) return;
    // The data is captured by copy, so the mapping row stays alive until the frames arrive,
    // however long that takes.
    _loads.load(key, EffectClips::effectPath(effectId),
                [this, data](const engine::MovieClipManager::Frames& frames) { show(data, frames); });
}

void CountryMovieClipLayer::show(const CountryEffectData& data,
                                 const engine::MovieClipManager::Frames& frames) {
    const uint32_t effectId = data.mappingVo->effectId;
    std::shared_ptr<const EffectCfgVo> row = EffectClips::effectRow(effectId);
    // Tested again because the object may have gone during the load. The use taken by the load is
    // then given back at once, as no clip will hold it.
    if (disposed() || !standing(data.mapId64) || !row) {
        engine::MovieClipManager::removeMovieclip(EffectClips::effectPath(effectId));
        return;
    }
    std::shared_ptr<rt::MovieClip> clip = EffectClips::makeClip(frames, *row);
    // The clip stands at the cell's point shifted by the mapping row: a point at x 640 with an
    // offset of -12 gives 628.
    clip->setX(data.stagePos.x + data.mappingVo->offsetX);
    clip->setY(data.stagePos.y + data.mappingVo->offsetY);
    // Does not replace a clip in use, because `movieClipAdd` starts no load for an effect that is
    // already shown or pending on the cell.
    _clips[cellKey(data.isoPos)][effectId] = clip;
    addChild(clip);
    clip->play();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(clip);
}

void CountryMovieClipLayer::movieClipRemove(const CountryEffectData& data) {
    if (disposed() || !data.mappingVo) return;
    const uint32_t effectId = data.mappingVo->effectId;
    const std::string cell = cellKey(data.isoPos);
    // Still loading: no use was taken, the load is withdrawn.
    _loads.cancel(loadKey(cell, effectId));
    auto table = _clips.find(cell);
    if (table == _clips.end()) return;
    auto shown = table->second.find(effectId);
    if (shown == table->second.end()) return;
    std::shared_ptr<rt::MovieClip> clip = shown->second;
    table->second.erase(shown);
    // A cell's table goes with its last clip, so no empty tables pile up as objects come and go.
    if (table->second.empty()) _clips.erase(table);
    takeOff(clip, effectId);
}

// Undoes what `show` did, in full. The caller must have taken the clip out of `_clips` already,
// and calls this once per clip, since each call releases one atlas use.
void CountryMovieClipLayer::takeOff(const std::shared_ptr<rt::MovieClip>& clip, uint32_t effectId) {
    clip->stop();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(clip);
    if (clip->parent() == this) removeChild(clip.get());
    clip->dispose();
    engine::MovieClipManager::removeMovieclip(EffectClips::effectPath(effectId));
}

void CountryMovieClipLayer::dropCell(const std::string& key) {
    // Comes before the lookup, because a cell whose effects are all still loading has no table in
    // `_clips` yet.
    _loads.cancelPrefix(key + "|");
    auto table = _clips.find(key);
    if (table == _clips.end()) return;
    const auto clips = std::move(table->second);
    // `key` must not be used after this line: `clear` passes a reference to the key inside this
    // very entry. The clips were moved out beforehand so that they outlive it.
    _clips.erase(table);
    for (const auto& [effectId, clip] : clips) takeOff(clip, effectId);
}

void CountryMovieClipLayer::clear() {
    // Loads go first, so that none is left to add a clip after the tables are emptied.
    _loads.cancelAll();
    while (!_clips.empty()) dropCell(_clips.begin()->first);
}

void CountryMovieClipLayer::dispose() {
    // The clips are taken down while they are still children of a working layer; the base class
    // then ends the listeners and marks the layer disposed.
    clear();
    _registration.reset();
    CountryOverlayLayer::dispose();
}

}  // namespace game
