#include "game/module/map/country/data/MapInfoData.h"

#include "engine/configs/StageConstants.h"
#include "runtime/anim/IAnimatable.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"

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

bool MapInfoData::add(const Build& build) {
    if (!build) return false;
    if (build->sPosX >= GRID_COLUMNS || build->sPosY >= GRID_ROWS) {
        rt::traceErrorFoldedf("map store: object {} at ({}, {}) lies off the {} x {} grid and is refused",
                              build->i64MapDataID.toString(), build->sPosX, build->sPosY, GRID_COLUMNS,
                              GRID_ROWS);
        return false;
    }
    const uint64_t id = build->i64MapDataID.value();
    auto held = _mapDics.find(id);
    if (held != _mapDics.end()) {
        unmark(held->second);
        held->second.build = build;
        return true;
    }
    if (!_limit.admits(_mapDics.size())) return false;
    _mapDics.emplace(id, Held{build});
    return true;
}

void MapInfoData::remove(const UInt64& id, bool isDispose) {
    auto found = _mapDics.find(id.value());
    if (found == _mapDics.end() || !found->second.build) return;
    if (isDispose) {
        deleteNow(found);
        return;
    }
    Held& held = found->second;
    held.build->isReqGC = true;
    held.build->markTime = counter();
    // Its delay starts again: the removal asked now is the one that stands.
    if (held.pending == 0) ++_pendingCount;
    held.pending = ++_removals;
    _disposeIds.push_back({id.value(), held.pending, held.build->markTime});
    startTicking();
}

void MapInfoData::unmark(Held& held) {
    if (held.pending == 0) return;
    held.pending = 0;
    if (--_pendingCount > 0) return;
    // Nothing waits: the removals left behind are all passed over.
    _disposeIds.clear();
    stopTicking();
}

void MapInfoData::deleteNow(Records::iterator held) {
    unmark(held->second);
    _mapDics.erase(held);
}

void MapInfoData::deleteDue() {
    const uint32_t now = counter();
    // The oldest removal first: the first that stands and is not due ends the pass.
    while (!_disposeIds.empty()) {
        const Removal removal = _disposeIds.front();
        auto held = _mapDics.find(removal.id);
        const bool stands = held != _mapDics.end() && held->second.pending == removal.number;
        if (stands && now - removal.markTime < DISPSOESPLINE) return;
        _disposeIds.pop_front();
        if (stands) deleteNow(held);
    }
}

MapInfoData::Build MapInfoData::getVoById64(const std::string& id) const {
    // The decimal text of an id has no leading zero.
    if (id.size() > 1 && id.front() == '0') return nullptr;
    const std::optional<UInt64> value = UInt64::parse(id);
    if (!value) return nullptr;
    auto found = _mapDics.find(value->value());
    return found == _mapDics.end() ? nullptr : found->second.build;
}

MapInfoData::Build MapInfoData::getVoByPos(uint32_t serverGroup, uint32_t x, uint32_t y) const {
    // An object gone from a cell waits there for its deletion: one that has taken the cell since wins.
    Build leaving;
    for (const auto& [id, held] : _mapDics) {
        const Build& build = held.build;
        if (!build || build->sServerGroup != serverGroup || build->sPosX != x || build->sPosY != y) continue;
        if (!build->isReqGC) return build;
        if (!leaving) leaving = build;
    }
    return leaving;
}

void MapInfoData::dispose() {
    _mapDics.clear();
    _disposeIds.clear();
    _pendingCount = 0;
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
