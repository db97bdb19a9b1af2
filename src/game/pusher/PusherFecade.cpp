#include "game/pusher/PusherFecade.h"

#include "runtime/app/Log.h"

namespace game {

void PusherFecade::setup() {
    // A copy: the callback may replace or clear the slot while it runs.
    std::function<void()> complete = allComplete;
    if (complete) complete();
}

void PusherFecade::notification(const std::string& title, const std::string& message) {
    rt::trace("PusherFecade: notification \"" + title + "\": \"" + message +
              "\" not posted, no device notifications here");
}

void PusherFecade::resetForTests() {
    allComplete = nullptr;
    memo.reset();
}

}  // namespace game
