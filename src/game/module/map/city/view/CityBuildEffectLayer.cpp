/*
 * Keeps at most one animated clip on a city slot, following the buildEffect number of the
 * building's level row. Startup and slot updates compare that number with what is shown or
 * loading, and ask for frames only on a difference. The frames arrive in a callback, which
 * replaces the slot's old clip; _pending tells the slot's latest request from earlier ones. Frames
 * asked for are handed back either by drop or by a callback that finds itself outdated.
 */
#include "game/module/map/city/view/CityBuildEffectLayer.h"

#include "engine/loading/MovieClipManager.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/city/view/CityPlots.h"
#include "game/module/map/city/view/CitySceneAssets.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/display/MovieClip.h"

namespace game {

void CityBuildEffectLayer::initialize() {
    setTouchable(false);
    listen(EventType::CITY_BUILD_UPDATE_INFO, [this](rt::Event& e) {
        if (const uint32_t* index = e.dataAs<uint32_t>()) updateSlot(*index);
    });
    listen(EventType::CITY_BUILD_RESET, [this](rt::Event&) { clear(); });
    std::vector<BuildDataVo>* list = CitySceneAssets::records();
    if (!list) return;
    for (const BuildDataVo& record : *list) {
        if (!CityPlots::drawn(record)) continue;
        auto row = CityLogic::getBuildLevelData(record.type, record.level);
        if (row && row->buildEffect > 0) request(record, row->buildEffect);
    }
}

rt::MovieClip* CityBuildEffectLayer::clipOf(uint32_t index) const {
    auto it = _clips.find(index);
    return it == _clips.end() ? nullptr : it->second.clip.get();
}

void CityBuildEffectLayer::request(const BuildDataVo& record, uint32_t effect) {
    std::shared_ptr<const EffectCfgVo> row = CitySceneAssets::effectRow(effect);
    if (!row) {
        rt::traceErrorf("city: slot {}: no effect row {}", record.index, effect);
        return;
    }
    const uint32_t index = record.index;
    const double x = record.x, y = record.y;
    // Each request gets its own number, and the entry overwrites the slot's previous one. If slot
    // 7 asks with number 5 and then with 6, the answer to 5 finds 6 stored, or no entry if 6 was
    // answered first, and only returns its textures.
    const uint64_t number = _nextRequest++;
    _pending[index] = {number, effect};
    const std::string path = CitySceneAssets::effectPath(effect);
    std::weak_ptr<int> life = _life;
    engine::MovieClipManager::getMovieClipTextures(
        path, [this, life, index, number, row, path, x, y](const auto& frames, const std::any&) {
            auto pending = life.expired() ? _pending.end() : _pending.find(index);
            if (pending == _pending.end() || pending->second.request != number) {
                engine::MovieClipManager::removeMovieclip(path);  // an older request of the slot
                return;
            }
            _pending.erase(pending);
            drop(index);
            auto clip = CitySceneAssets::makeClip(frames, *row);
            clip->setName(std::to_string(row->id));
            clip->setX(x);
            clip->setY(y);
            addChild(clip);
            if (auto juggler = CitySceneAssets::juggler()) juggler->add(clip);
            _clips[index] = {clip, row->id};
        });
}

void CityBuildEffectLayer::updateSlot(uint32_t index) {
    BuildDataVo* record = CitySceneAssets::record(index);
    if (!record) return;
    auto row =
        CityPlots::drawn(*record) ? CityLogic::getBuildLevelData(record->type, record->level) : nullptr;
    const uint32_t effect = row ? row->buildEffect : 0;
    auto shown = _clips.find(index);
    // Unchanged effects return early, so a new level that keeps its animation doesn't restart it.
    // Zero never matches here and falls through to the drop.
    if (shown != _clips.end() && effect > 0 && shown->second.effect == effect) return;
    auto pending = _pending.find(index);
    if (pending != _pending.end() && effect > 0 && pending->second.effect == effect) return;
    drop(index);
    _pending.erase(index);
    if (effect > 0) request(*record, effect);
}

void CityBuildEffectLayer::drop(uint32_t index) {
    auto it = _clips.find(index);
    if (it == _clips.end()) return;
    // Holds the clip past the erase, which may remove the last other reference, until it has left
    // the juggler and its parent.
    std::shared_ptr<rt::MovieClip> clip = it->second.clip;
    const uint32_t effect = it->second.effect;
    _clips.erase(it);
    if (auto juggler = CitySceneAssets::juggler()) juggler->remove(clip);
    clip->stop();
    clip->removeFromParent();
    clip->dispose();
    engine::MovieClipManager::removeMovieclip(CitySceneAssets::effectPath(effect));
}

void CityBuildEffectLayer::clear() {
    // Emptied first, so that answers still on their way count as outdated.
    _pending.clear();
    while (!_clips.empty()) drop(_clips.begin()->first);
}

void CityBuildEffectLayer::dispose() {
    _life.reset();
    clear();
    CityLayerBase::dispose();
}

}  // namespace game
