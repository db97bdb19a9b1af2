#pragma once

#include "game/pusher/serve/ConfigReload.h"
#include "game/pusher/serve/StepTimer.h"
#include "game/pusher/serve/Waiter.h"

namespace game {

// The step of the resource package carried in the app ("resource.zip" of the
// app folder), on the login road only: when the memo is missing or behind
// the carried memo's Resource or Update number, it unpacks the carried
// package into the writable root, takes up the memo it brings, points the
// asset paths into the writable root, reloads texts and configuration, and
// checks itself again.
class WinRAR : public Waiter {
public:
    static constexpr const char* CARRIED_PACKAGE = "resource.zip";
    static constexpr double UNPACK_DELAY_MS = 100;

    using Waiter::Waiter;
    void wake() override;

    // The app carries a package that the writable root does not hold yet (a
    // fresh install, or an app newer than its unpacked files).
    static bool unpackPending();

private:
    bool current() const;
    void onUnProgress(const engine::ZipEvent::Progress& progress) override;
    void onUnComplete() override;

    StepTimer _delay;
    bool _repaired = false;  // a damaged install was unpacked again this run
    ConfigReload _reload;
};

}  // namespace game
