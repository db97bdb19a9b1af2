#pragma once

#include <functional>
#include <string>

#include "runtime/codec/Value.h"

namespace game {

// What the game asks of its distribution channel's SDK. The facade
// (`PlatformManager`) forwards each operation to the adapter of the build's
// channel; no operation returns anything.
class IPlatform {
public:
    // The readiness routine: runs once the SDK has reported itself ready.
    using ReadyCallback = std::function<void()>;
    // The login screen's start button: shown (true) or hidden (false).
    using BackLoginCallback = std::function<void(bool)>;

    virtual ~IPlatform() = default;

    // Initialises the SDK; when it is ready the adapter sets `inited` of the
    // facade and then calls `initFun`.
    virtual void sdkInit(ReadyCallback initFun) = 0;
    // The gateway login's result list, after a successful gateway login.
    virtual void sdkInfoResult(const rt::Value& result) = 0;
    // The adapter calls it with false after a successful SDK login, with true
    // after a failed one or after an SDK logout of a logged-in player.
    virtual void sdkBackLogin(BackLoginCallback backLoginFun) = 0;
    // Opens the SDK's sign-in; a success reaches the login road.
    virtual void sdkLogin() = 0;
    virtual void sdkLoginOut() = 0;
    // A purchase of a fixed amount, from `paymentVo` of the facade.
    virtual void sdkPay() = 0;
    // An open-amount top-up, from `paymentVo` of the facade.
    virtual void sdkCharge() = 0;
    virtual void sdkCenter() = 0;
    virtual void sdkShowFloatView() = 0;
    virtual void sdkHideFloatView() = 0;
    // Asks the player whether to quit (`isShow`), or hands the exit to the SDK.
    virtual void sdkExit(bool isShow = true) = 0;
    // The role entered its server (first hero information of the process).
    virtual void setRoleData() = 0;
    // The hero rose a level.
    virtual void setStepRoleData() = 0;
    virtual void setData(const std::string& key, const rt::Value& value) = 0;
    // The app is active again.
    virtual void sdkUpdateInfo() = 0;
};

}  // namespace game
