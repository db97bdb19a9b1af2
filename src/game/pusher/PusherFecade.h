#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/pusher/serve/StepTimer.h"
#include "game/pusher/version/Memo.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class Environment;
class Waiter;

// The resource-update pipeline: a chain of steps that brings the writable
// root up to the versions the server publishes (version query, forced
// update, the package carried in the app, the full resource package, the
// update packages, the configuration package) and ends by calling
// `allComplete`. It runs once on the login road and again when the server
// asks for it during play; it also posts local notifications.
class PusherFecade : public rt::EventDispatcher {
public:
    // The greatest delay of a re-check during play, exclusive.
    static constexpr uint32_t ONLINE_DELAY_MS = 600000;

    // The version memo: made by the asset paths at start-up outside debug
    // builds, else by the first step.
    static inline std::shared_ptr<Memo> memo;
    static inline std::shared_ptr<Environment> environment;
    // The mobile-data question needs no asking again in this run.
    static inline bool lighting = false;
    // Runs at the end of a run; the login road sets it.
    static inline std::function<void()> allComplete;
    // Redraws the loading scene's version numbers after the memo changed:
    // set by the loading scene as the program starts
    // (LoginLoading::enrollWithPusher). Unset, nothing.
    static inline std::function<void()> versionChanged;

    // The asset paths' set-up reads the memo through this (AssetsPathConfig::readMemo).
    static void enrollWithAssetPaths();

    static PusherFecade& getInstance();
    static void resetForTests();
    ~PusherFecade() override;

    // Builds the chain and runs it; once built, a later call only calls `allComplete`.
    void setup();
    // A re-check during play, after a random delay below ONLINE_DELAY_MS,
    // without the package carried in the app. Refused before the first
    // `setup` and while a run is under way or scheduled.
    void online();
    // One step on its own, unlinked from the chain; refused while busy or before `setup`.
    void call_resource();
    void call_update();
    void call_cfg();
    void call_version();
    // Not busy any more; the mobile-data question may be asked again.
    void stop();
    // The update and push extension's own start.
    void initialize();
    // A local notification, only while the app is in the background.
    void notification(const std::string& title, const std::string& message = "");

    // A run is under way or scheduled.
    bool busy() const { return mSetuping; }
    bool built() const { return mWaiters != nullptr; }
    bool recheckScheduled() const { return mDelayId.running(); }
    // The step of that id (WaiterType), or null.
    std::shared_ptr<Waiter> waiter(uint32_t id) const;

    // The random source of the re-check delay (tests).
    static inline std::function<uint32_t(uint32_t bound)> randomBelow;

private:
    PusherFecade() = default;
    void link(bool withCarriedPackage);
    // Removes the files of the writable root that an earlier run left half written.
    void removeStaleTemporaries();
    void callOne(uint32_t id, bool clearLighting);

    std::unique_ptr<std::map<uint32_t, std::shared_ptr<Waiter>>> mWaiters;
    bool mSetuping = false;
    StepTimer mDelayId;
};

}  // namespace game
