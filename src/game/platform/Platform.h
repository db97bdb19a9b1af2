#pragma once

#include <functional>
#include <string>

#include "game/platform/IPlatform.h"

namespace game {

// The base adapter: what every channel adapter shares. It hands an SDK login
// to the login road (`stepLogin`), asks before quitting (`sdkExit`), and keeps
// the readiness routine and the start-button routine; a purchase is kept by
// the payment recorder; every other SDK operation does nothing here, and
// readiness is each adapter's to report.
class Platform : public IPlatform {
public:
    Platform() = default;

    // Keeps the routine and marks the app as in the foreground.
    void sdkInit(ReadyCallback initFun) override;
    void sdkInfoResult(const rt::Value&) override {}
    void sdkBackLogin(BackLoginCallback backLoginFun) override { mBackLoginFun = std::move(backLoginFun); }
    void sdkLogin() override {}
    void sdkLoginOut() override {}
    // The facade's `paymentVo` goes to the payment recorder.
    void sdkPay() override;
    void sdkCharge() override;
    void sdkCenter() override {}
    void sdkShowFloatView() override {}
    void sdkHideFloatView() override {}
    // With `isShow`, the quit confirmation with the text `tempWord289`
    // ("remind" without it); without, nothing.
    void sdkExit(bool isShow = true) override;
    void setRoleData() override {}
    void setStepRoleData() override {}
    void setData(const std::string&, const rt::Value&) override {}
    void sdkUpdateInfo() override {}

    // The game's logout, which an SDK logout runs: set at start-up by the
    // root, which gathers the features a logout resets. Unset, nothing.
    static inline std::function<void()> loginOutHook;
    // The game's account check with the channel's user name, which an SDK
    // login starts: set at start-up by the session (LoginNetLogic), which
    // sits above the channel adapters. Unset, nothing.
    static inline std::function<void(const std::string& userName)> imeiHook;

protected:
    // Hands the SDK's login text (JSON) to the login road: the text goes
    // unchanged to GameConfig::PLATFORM_LOGIN_DATA, the platform user name
    // ("userName", else "username", else "0.0") to PLATFORM_USERNAME, the
    // loading scene says the account is being checked, and the device check
    // starts. A text that is no JSON object signs in as "0.0", with an error
    // line that does not repeat it (it holds the SDK's credentials).
    void stepLogin(const std::string& json);
    // The quit confirmation: title `alert.title.hint`, the message, OK and
    // Cancel on the top alert layer; OK quits, Cancel and the close button
    // only close it.
    virtual void show(const std::string& message);

    // Calls the stored routines when there are any; copies, so that a routine may replace itself.
    void callInitFun() const;
    // The game's logout (`loginOutHook`), when it is set.
    static void loginOut();
    void callBackLoginFun(bool show) const;

    // The SDK's initialisation has been started once.
    bool isInit = false;
    // A player has logged in through the SDK.
    bool isLogin = false;
    ReadyCallback mInitFun;
    BackLoginCallback mBackLoginFun;
};

}  // namespace game
