#include "game/pusher/PusherFecade.h"

namespace game {

void PusherFecade::setup() {
    // A copy: the callback may replace or clear the slot while it runs.
    std::function<void()> complete = allComplete;
    if (complete) complete();
}

void PusherFecade::resetForTests() {
    allComplete = nullptr;
    memo.reset();
}

}  // namespace game
