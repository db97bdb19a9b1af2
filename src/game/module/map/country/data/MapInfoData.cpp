#include "game/module/map/country/data/MapInfoData.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "runtime/anim/IAnimatable.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"

namespace game {

// The store's place on the frame juggler, which holds it shared: released, it
// calls nothing and asks to be dropped.
class MapInfoData::FrameTicker : public rt::IAnimatable {
public:
    explicit FrameTicker(MapInfoData* owner) : _owner(owner) {}
    void advanceTime(double) override {
        if (_owner) _owner->deleteDue();
    }
    void release() {
        _owner = nullptr;
        requestRemoval();
    }

private:
    MapInfoData* _owner;
};

namespace {

// The millisecond counter, compared modulo 2^32 so that its wrap does not matter.
uint32_t counter() {
    return static_cast<uint32_t>(rt::getTimer());
}

}  // namespace

MapInfoData::~MapInfoData() {
    stopTicking();
}

void MapInfoData::add(const Build& build) {
    if (!build) return;
    const std::string id = build->i64MapDataID.toString();
    _mapDics[id] = build;
    if (std::erase(_disposeIds, id) && _disposeIds.empty()) stopTicking();
}

void MapInfoData::remove(const UInt64& id, bool isDispose) {
    const std::string key = id.toString();
    auto found = _mapDics.find(key);
    if (found == _mapDics.end() || !found->second) return;
    if (isDispose) {
        deleteNow(key);
        return;
    }
    found->second->isReqGC = true;
    found->second->markTime = counter();
    if (std::find(_disposeIds.begin(), _disposeIds.end(), key) == _disposeIds.end())
        _disposeIds.push_back(key);
    startTicking();
}

void MapInfoData::deleteNow(const std::string& id) {
    _mapDics.erase(id);
    if (std::erase(_disposeIds, id) && _disposeIds.empty()) stopTicking();
}

void MapInfoData::deleteDue() {
    const uint32_t now = counter();
    // From the last to the first, so that deletions leave the rest of the walk in place.
    for (size_t i = _disposeIds.size(); i-- > 0;) {
        const std::string id = _disposeIds[i];
        const Build build = getVoById64(id);
        if (build && build->isReqGC && now - build->markTime >= DISPSOESPLINE) deleteNow(id);
    }
}

MapInfoData::Build MapInfoData::getVoById64(const std::string& id) const {
    auto found = _mapDics.find(id);
    return found == _mapDics.end() ? nullptr : found->second;
}

MapInfoData::Build MapInfoData::getVoByPos(uint32_t serverGroup, uint32_t x, uint32_t y) const {
    for (const auto& [id, build] : _mapDics)
        if (build && build->sServerGroup == serverGroup && build->sPosX == x && build->sPosY == y)
            return build;
    return nullptr;
}

void MapInfoData::dispose() {
    _mapDics.clear();
    _disposeIds.clear();
    stopTicking();
}

void MapInfoData::startTicking() {
    if (_ticker) return;
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) return;
    _ticker = std::make_shared<FrameTicker>(this);
    juggler->add(_ticker);
}

void MapInfoData::stopTicking() {
    if (!_ticker) return;
    _ticker->release();
    _ticker.reset();
}

}  // namespace game
