/*
 * Runs the looping flag clips that mark the targets of marches. `addMarch` asks `_loads` for the
 * frames of the march's effect, and `show` builds the clip when they arrive, so a march is either
 * pending or has a flag. `_flags` and `_effects` share the march id as key and are filled and
 * erased together. Each clip holds one use of its atlas, which `remove` gives back.
 */
#include "game/module/map/country/view/CountryFlagLayer.h"

#include "engine/configs/StageConstants.h"
#include "game/common/EffectClips.h"
#include "game/data/CountryData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryMarchLogic.h"
#include "game/module/map/country/net/MapMarchDisappare.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/display/MovieClip.h"

namespace game {

namespace {

// Adds and updates of marches from another server group are ignored; removals go by march id
// alone.
bool onView(const MapMarchDataReceiveVo& vo) {
    return vo.nServerGroup == CountryData::getInstance().curServerGroup;
}

}  // namespace

CountryFlagLayer::CountryFlagLayer(const std::shared_ptr<engine::IsoMap>& map) : CountryOverlayLayer(map) {
    _registration = InterFaceRegistration(this);
    listen(CountryBuildEvent::CLEAR_LAY_DATA, [this](rt::Event&) { clearCountry(); });
    // A flag plays only while its target stands in view.
    playOnlyInView();
}

std::shared_ptr<rt::MovieClip> CountryFlagLayer::flagOf(const std::string& marchId) const {
    auto it = _flags.find(marchId);
    return it == _flags.end() ? nullptr : it->second;
}

uint32_t CountryFlagLayer::effectOf(const std::string& marchId) const {
    auto it = _effects.find(marchId);
    return it == _effects.end() ? 0 : it->second;
}

rt::Point CountryFlagLayer::cellCentre(uint32_t x, uint32_t y) const {
    const rt::Point at = stagePosOf(x, y);
    // A cell at 100, 50 with tiles of 200 by 100 has its centre at 200, 100.
    return {at.x + tileWidth() / 2, at.y + tileHeight() / 2};
}

void CountryFlagLayer::addMarch(const MapMarchDataReceiveVo& vo) {
    if (!onView(vo)) return;
    const std::string id = vo.i64MarchID.toString();
    // A pending load counts as a flag; a second request would replace it for nothing.
    if (_flags.count(id) || _loads.pending(id)) {
        rt::trace("country flag: march " + id + " has a flag already");
        return;
    }
    const uint32_t effectId = CountryMarchLogic::getInstance().getMarchFlagEffect(vo);
    // The callback can hold a plain `this`: `_loads` is a member, and once it is destroyed no
    // delivery reaches the handler.
    _loads.load(
        id, EffectClips::effectPath(effectId),
        [this, id, effectId](const engine::MovieClipManager::Frames& frames) { show(id, effectId, frames); });
}

void CountryFlagLayer::show(const std::string& id, uint32_t effectId,
                            const engine::MovieClipManager::Frames& frames) {
    // The march is looked up again because it may have ended or changed its target while the
    // frames loaded. If it is gone, no clip will hold the delivered use, so it is given back here.
    auto march = MarchInfoData::getInstance().getVobyI64March(id);
    if (disposed() || !march) {
        engine::MovieClipManager::removeMovieclip(EffectClips::effectPath(effectId));
        return;
    }
    auto clip = std::make_shared<rt::MovieClip>(frames, FLAG_FPS);
    clip->setTouchable(false);
    clip->setLoop(true);
    // The pivot is the middle of the bottom edge, 20, 60 for a 40 by 60 clip, so the flag's foot
    // stands on the cell's centre.
    clip->setPivotX(clip->width() / 2);
    clip->setPivotY(clip->height());
    const rt::Point at = cellCentre(march->sTargetPosX, march->sTargetPosY);
    clip->setX(at.x);
    clip->setY(at.y);
    clip->play();
    putOnMap(clip);  // on the juggler once in view
    // Without a map there is no view to start the clip, so it goes on the juggler directly.
    if (auto juggler = engine::StageConstants::frameJuggler(); juggler && !map()) juggler->add(clip);
    _flags[id] = clip;
    _effects[id] = effectId;
}

void CountryFlagLayer::updateMarch(const MapMarchDataReceiveVo& vo) {
    if (!onView(vo)) return;
    const std::string id = vo.i64MarchID.toString();
    auto flag = flagOf(id);
    if (!flag) {
        // Frames still loading place the flag by the record they then find.
        if (!_loads.pending(id)) rt::trace("country flag: march " + id + " has no flag to move");
        return;
    }
    const rt::Point at = cellCentre(vo.sTargetPosX, vo.sTargetPosY);
    flag->setX(at.x);
    flag->setY(at.y);
    // Reported after both coordinates are set, so that the overlay works with the new position.
    movedOnMap(flag.get());
}

void CountryFlagLayer::disappareMarch(const MapMarchDisappareReceiveVo& vo) {
    const std::string id = vo.i64MarchID.toString();
    // While the load is pending no clip exists yet, so cancelling it is all there is to do.
    if (_loads.pending(id)) {
        _loads.cancel(id);
        return;
    }
    if (!_flags.count(id)) {
        rt::trace("country flag: march " + id + " has no flag to remove");
        return;
    }
    remove(id);
}

// The id is taken by value: `clearCountry` passes the key of the very entry erased here, and a
// reference would dangle before `_effects.erase`.
void CountryFlagLayer::remove(std::string id) {
    std::shared_ptr<rt::MovieClip> clip = flagOf(id);
    // Read before the erase, since the effect's path is needed at the end to give the atlas use
    // back.
    const uint32_t effectId = effectOf(id);
    _flags.erase(id);
    _effects.erase(id);
    if (!clip) return;
    clip->stop();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(clip);
    takeOffMap(clip.get());
    clip->dispose();
    // Comes last, once the clip is disposed and no longer shows the atlas.
    engine::MovieClipManager::removeMovieclip(EffectClips::effectPath(effectId));
}

void CountryFlagLayer::clearCountry() {
    // Pending loads go first, so that none of them can place a flag after the clearing.
    _loads.cancelAll();
    while (!_flags.empty()) remove(_flags.begin()->first);
}

void CountryFlagLayer::dispose() {
    // Flags are dropped before the base class is disposed, because `remove` still calls its
    // `takeOffMap`.
    clearCountry();
    _registration.reset();
    CountryOverlayLayer::dispose();
}

}  // namespace game
