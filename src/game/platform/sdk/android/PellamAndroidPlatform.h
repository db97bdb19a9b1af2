#pragma once

#include "game/platform/Platform.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

struct PellamRole;

// The adapter of the publisher's Android builds ("pellam" and its
// editions): initialisation, sign-in, exit, role reports and purchases go to
// the publisher SDK's extension (`PellamExtension`), and its status events
// drive readiness, the start button and the login road.
class PellamAndroidPlatform : public Platform {
public:
    // The base's; the first call also listens to the SDK and initialises it
    // with the build's app id and key.
    void sdkInit(ReadyCallback initFun) override;
    // The SDK's sign-in, for the player's current server group ("1" before the player record).
    void sdkLogin() override;
    // The SDK handles the exit, whatever `isShow` says.
    void sdkExit(bool isShow = true) override;
    // Reports the role as entering its server (101) and as created (102).
    void setRoleData() override;
    // Reports a level-up (103) with the level now stored.
    void setStepRoleData() override;
    // Starts the SDK's purchase from `paymentVo` of the facade.
    void sdkPay() override;

private:
    void onStatus(const std::string& level, const std::string& payload);
    void onLoginSuccess(const std::string& payload);
    void onLoginOutSuccess();
    void reportRole(int32_t sceneId);

    rt::ScopedListener _statusListener;
};

}  // namespace game
