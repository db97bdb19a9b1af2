#pragma once

#include <functional>
#include <memory>

#include "game/platform/Platform.h"

namespace game {

// The facade of the channel SDK: the game calls it, and it forwards to the
// channel adapter that `initialize` picks. Before that every call does nothing.
class PlatformManager {
public:
    static PlatformManager& getInstance();
    // A fresh instance holding `adapter`, none by default (tests).
    static void resetForTests(std::shared_ptr<Platform> adapter = nullptr);

    // Picks the adapter of this build: the desktop stand-in.
    void initialize();
    // Initialises the SDK; `onReady` runs once it is ready, and `inited` is then true.
    void sdkInit(Platform::ReadyCallback onReady);
    bool inited() const { return _inited; }

    void sdkLogin();
    // The function that shows (true) or hides (false) the start button.
    void sdkBackLogin(Platform::BackLoginCallback callback);
    void sdkInfoResult(const rt::Value& answer);
    void setStepRoleData();
    // The role report of a signed-in account.
    void setRoleData();
    // Quits through the channel SDK, asking first when `isShow`.
    void sdkExit(bool isShow = true);
    // The app became active again.
    void sdkUpdateInfo();

    // The app is in the foreground; the lifecycle keeps it.
    bool platformStateResume() const { return _platformStateResume; }
    void setPlatformStateResume(bool value) { _platformStateResume = value; }

    // The adapter in use, or null.
    const std::shared_ptr<Platform>& platform() const { return _platform; }

private:
    PlatformManager() = default;

    std::shared_ptr<Platform> _platform;
    bool _inited = false;
    bool _platformStateResume = false;
};

}  // namespace game
