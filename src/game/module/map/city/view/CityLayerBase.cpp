/*
 * Subscribes handlers through scoped listeners, so that clearing the list in dispose() ends every
 * subscription.
 */
#include "game/module/map/city/view/CityLayerBase.h"

#include "engine/core/Pools.h"

namespace game {

void CityLayerBase::listen(const std::string& type, std::function<void(rt::Event&)> handler) {
    if (auto bus = engine::Pools::eventDispatcher)
        _listeners.emplace_back(bus->addEventListener(type, handler));
}

}  // namespace game
