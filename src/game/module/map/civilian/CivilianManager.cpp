/*
 * Keeps the city's walkers in step with two bus events: an add event becomes a configured walker
 * in the table and on the layer, a remove event takes it out of both. The table, keyed by the
 * walker's number, decides which events count. The layer is held weakly and has to be set before
 * walkers are added if they are to be drawn.
 */
#include "game/module/map/civilian/CivilianManager.h"

#include <cmath>

#include "engine/core/Pools.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/EventType.h"
#include "game/module/map/civilian/Civilian.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

// Held in a pointer rather than as a plain static object so that resetForTests can destroy the
// instance and the next getInstace builds a new one.
std::unique_ptr<CivilianManager>& slot() {
    static std::unique_ptr<CivilianManager> instance;
    return instance;
}

// The pointer form of any_cast gives null for another type instead of throwing. The result points
// into the event's own data, so it is used only while the event is handled.
const CivilianEventData* eventData(rt::Event& e, const char* type) {
    const auto* data = std::any_cast<CivilianEventData>(&e.data());
    if (!data) rt::traceErrorf("walkers: \"{}\" without walker data is ignored", type);
    return data;
}

}  // namespace

CivilianManager& CivilianManager::getInstace() {
    auto& instance = slot();
    if (!instance) instance.reset(new CivilianManager());
    return *instance;
}

void CivilianManager::resetForTests() {
    if (slot()) slot()->dispose();
    slot().reset();
}

// Walkers of an earlier run go first, even when there is no bus to listen on.
void CivilianManager::init() {
    clearCivilians();
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    _onAdd = bus->addEventListener(EventType::CITY_CIVILIAN_ADD, [this](rt::Event& e) {
        if (const CivilianEventData* data = eventData(e, "cityCivilianAdd")) add(*data);
    });
    _onRemove = bus->addEventListener(EventType::CITY_CIVILIAN_REMOVE, [this](rt::Event& e) {
        if (const CivilianEventData* data = eventData(e, "cityCivilianRemove")) remove(*data);
    });
}

void CivilianManager::add(const CivilianEventData& data) {
    // A second add under a number in use is ignored: the first walker stays as it is.
    if (!data.No || _civiliansDict.count(*data.No)) return;
    auto tables = MyStaticData::current();
    auto row = tables ? tables->civilian.get(data.id) : nullptr;
    if (!row) {
        rt::traceErrorf("walkers: no walker row {}", data.id);
        return;
    }
    auto walker = std::make_shared<Civilian>(row->resName, row->act, row->dir, row->fps, row->getParams());
    walker->index = data.index;
    walker->setPivotX(row->pivotX);
    walker->setPivotY(row->pivotY);
    // The row holds the speed in ten-thousandths: 70000 gives 7. A speed that is not finite
    // becomes 0.
    walker->setSpeed(std::isfinite(row->speed) ? row->speed / 10000 : 0);
    walker->setRoadLoop(row->roadLoop == 1);
    walker->setRoad(row->getPaths());
    if (auto layer = _layer.lock()) layer->addChild(walker);
    walker->play();
    _civiliansDict[*data.No] = walker;
}

void CivilianManager::remove(const CivilianEventData& data) {
    if (!data.No) return;
    auto it = _civiliansDict.find(*data.No);
    if (it == _civiliansDict.end()) return;
    // This copy keeps the walker alive once the table's reference is erased; the teardown below
    // still needs it.
    std::shared_ptr<Civilian> walker = it->second;
    _civiliansDict.erase(it);
    walker->stop();
    walker->removeFromParent();
    walker->dispose();
}

void CivilianManager::clearCivilians() {
    // The table is emptied before any walker is torn down, so the loop runs over a local map that
    // nothing else can change.
    auto walkers = std::move(_civiliansDict);
    _civiliansDict.clear();
    for (auto& [no, walker] : walkers) {
        walker->stop();
        walker->removeFromParent();
        walker->dispose();
    }
}

void CivilianManager::dispose() {
    clearCivilians();
    _onAdd.reset();
    _onRemove.reset();
}

}  // namespace game
