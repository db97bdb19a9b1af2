/*
 * Turns teleport events into clips that play once. `request` loads the effect's frames, `play`
 * builds and starts a clip, and its COMPLETE event leads through `finish` to `takeOff`. Each
 * delivery of frames is answered by one `removeMovieclip` call, in `play` when nothing can be
 * shown and otherwise in `takeOff`.
 */
#include "game/module/map/country/view/CountryTransLayer.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "game/common/EffectClips.h"
#include "game/configs/database/vo/EffectCfgVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/interfaces/ICountryBuild.h"
#include "game/module/map/country/view/CountryTrans.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/display/DisplayEvents.h"

namespace game {

CountryTransLayer::CountryTransLayer() {
    listenBuild(CountryBuildEvent::TRANS_TO_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo&) { request(at, true); });
    listenBuild(CountryBuildEvent::TRANS_AWAY_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo&) { request(at, false); });
}

void CountryTransLayer::place(const std::string& id) {
    // Looked up by id at this moment, so the object is announced with its present data, not the
    // data the event carried.
    MapInfoData::Build build = MapInfoData::getInstnace().getVoById64(id);
    if (!build) return;
    build->sAction = MapBuildActionType::MAP_BUILD_ACTION_ADD;
    InterFaceManager::getInstance().update(&ICountryBuild::refreshBuild, *build);
}

void CountryTransLayer::request(const CountryBuildEventData& at, bool arrival) {
    // Without a row there is no clip whose end could place an arrival, so it is placed here.
    if (!EffectClips::effectRow(TRANS_EFFECT)) {
        rt::trace("country trans: no effect row " + std::to_string(TRANS_EFFECT));
        if (arrival) place(at.mapId64);
        return;
    }
    // Each request has its own key, "1", "2" and so on, so several teleports can load side by
    // side.
    _loads.load(
        std::to_string(_nextLoad++), EffectClips::effectPath(TRANS_EFFECT),
        [this, at, arrival](const engine::MovieClipManager::Frames& frames) { play(at, arrival, frames); });
}

void CountryTransLayer::play(const CountryBuildEventData& at, bool arrival,
                             const engine::MovieClipManager::Frames& frames) {
    std::shared_ptr<const EffectCfgVo> row = EffectClips::effectRow(TRANS_EFFECT);
    // The layer may have been disposed while the frames were loading.
    if (disposed() || !row) {
        engine::MovieClipManager::removeMovieclip(EffectClips::effectPath(TRANS_EFFECT));
        return;
    }
    // Reversed in a copy, since the delivered frames are const here.
    engine::MovieClipManager::Frames ordered = frames;
    if (!arrival) std::reverse(ordered.begin(), ordered.end());
    auto clip = std::make_shared<CountryTrans>(ordered, row->fps > 0 ? double(row->fps) : 12.0);
    clip->setTouchable(false);
    clip->setLoop(false);
    clip->setPivotX(row->pivotX);
    clip->setPivotY(row->pivotY);
    clip->setX(at.stagePos.x);
    clip->setY(at.stagePos.y);
    if (arrival) clip->transData = at;
    // The clip owns this listener; a shared pointer inside it would make the clip keep itself
    // alive.
    std::weak_ptr<CountryTrans> weak = clip;
    clip->addEventListener(rt::DisplayEvents::COMPLETE, [this, weak](rt::Event&) {
        if (auto ended = weak.lock()) finish(ended);
    });
    _clips.push_back(clip);
    addChild(clip);
    clip->play();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(clip);
}

void CountryTransLayer::finish(const std::shared_ptr<CountryTrans>& clip) {
    // Copied out first, because `takeOff` disposes the clip.
    const std::optional<CountryBuildEventData> data = clip->transData;
    takeOff(clip);
    // An object that left the store while its clip played is not placed.
    if (data) place(data->mapId64);
}

// Taken by value: `dispose` passes `_clips.back()`, and a reference into the vector would not
// survive the erase below.
void CountryTransLayer::takeOff(std::shared_ptr<CountryTrans> clip) {
    auto it = std::find(_clips.begin(), _clips.end(), clip);
    // A clip already taken off is ignored, so its frames are given back only once.
    if (it == _clips.end()) return;
    _clips.erase(it);
    clip->stop();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(clip);
    if (clip->parent() == this) removeChild(clip.get());
    clip->dispose();
    engine::MovieClipManager::removeMovieclip(EffectClips::effectPath(TRANS_EFFECT));
}

void CountryTransLayer::dispose() {
    // Loads are cancelled before the list is drained, and the base goes last because `takeOff`
    // still removes children from this layer.
    _loads.cancelAll();
    while (!_clips.empty()) takeOff(_clips.back());
    CountryOverlayLayer::dispose();
}

}  // namespace game
