#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/pusher/version/Memo.h"

namespace game {

// The entry of the resource-update pipeline. Until the pipeline is built
// its stand-in has nothing to bring up to date: every `setup` completes at once.
class PusherFecade {
public:
    // The update memo, once the asset paths have made it; absent before.
    static inline std::shared_ptr<Memo> memo;
    // Runs when an update has completed; empty by default.
    static inline std::function<void()> allComplete;

    // Brings the local files up to date, then calls `allComplete` when one is set.
    static void setup();
    // Runs the update chain again after the server changed its configuration
    // tables. The stand-in has no chain, so there is nothing to run again.
    static void online() {}
    // Posts a local notification while the app is not in the foreground. The
    // stand-in has no device notifications: it logs the title and posts nothing.
    static void notification(const std::string& title, const std::string& message = "");

    static void resetForTests();
};

}  // namespace game
