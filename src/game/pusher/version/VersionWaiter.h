#pragma once

#include <cstdint>
#include <string>

#include "game/pusher/serve/Waiter.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The second step: when the server demands it and publishes a newer client
// build than the running one, stops the chain and has the player install the
// new build (the Android package through the update extension, the store
// page on iOS; on a desktop the address opens and the dialog that quits
// follows); otherwise passes on. An address that is not https opens nothing:
// a dialog that quits says why.
class VersionWaiter : public Waiter {
public:
    static constexpr const char* LOCAL_APK = "Game.apk";
    // Shown when the server names no place for the new build.
    static constexpr const char* NO_ADDRESS_TEXT = "有新版本可以更新，请更新到最新版本";
    // The language text of the dialog that refuses an address that is not
    // https, followed by the new version.
    static constexpr const char* NOT_SECURE_KEY = "pusher.addressNotSecure";

    using Waiter::Waiter;
    void wake() override;

    // "Game_<platform>_<version>[_<channel>].apk".
    static std::string packageFileName();

    uint32_t nowVersion() const { return _nowVersion; }
    uint32_t newVersion() const { return _newVersion; }

private:
    void onClosed(uint32_t button);
    void startAndroidDownload();
    // Server-given addresses are opened only over https; another is refused
    // in the dialog that quits, which says why. True when it opened.
    static bool openAddress(const std::string& url);

    uint32_t _nowVersion = 0;
    uint32_t _newVersion = 0;
    rt::ScopedListener _statusListener;
};

}  // namespace game
