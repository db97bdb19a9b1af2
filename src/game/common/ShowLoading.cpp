/*
 * Packs its arguments into a `LoadingMessage` and sends it over the shared bus; without a bus the
 * request is silently dropped.
 */
#include "game/common/ShowLoading.h"

#include "engine/core/Pools.h"
#include "game/data/type/EventType.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

void showLoading(const std::string& text, double progress, bool show) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(EventType::LOGIN_SHOW_MESSAGE, false, LoadingMessage{text, progress, show});
}

}  // namespace game
