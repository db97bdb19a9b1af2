#pragma once

#include "game/pusher/serve/Waiter.h"

namespace game {

// The last step: hides the loading scene, ends the run, calls `allComplete`
// and rewrites the loading scene's version text from the memo.
class Cashier : public Waiter {
public:
    using Waiter::Waiter;
    void wake() override;
};

}  // namespace game
