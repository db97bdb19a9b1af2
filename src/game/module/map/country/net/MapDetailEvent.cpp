/*
 * Puts a reply record on the shared event dispatcher; while no dispatcher exists, the record is
 * silently dropped.
 */
#include "game/module/map/country/net/MapDetailEvent.h"

#include "engine/core/Pools.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

void MapDetailEvent::fire(const std::string& type, std::any record) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(record));
}

}  // namespace game
