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
    // A fresh instance without an adapter (tests).
    static void resetForTests();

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

    // The adapter in use, or null.
    const std::shared_ptr<Platform>& platform() const { return _platform; }

private:
    PlatformManager() = default;

    std::shared_ptr<Platform> _platform;
    bool _inited = false;
};

}  // namespace game
