#pragma once

#include <functional>
#include <string>

#include "runtime/codec/Value.h"

namespace game {

// The base of the channel adapters: what every channel SDK is asked through
// the platform facade. The base does nothing except hand a sign-in to the
// login road; each adapter overrides what its SDK offers.
class Platform {
public:
    using ReadyCallback = std::function<void()>;
    // Shows (true) or hides (false) the login screen's start button.
    using BackLoginCallback = std::function<void(bool)>;

    virtual ~Platform() = default;

    // Initialises the SDK; `onReady` runs once it is ready.
    virtual void sdkInit(ReadyCallback onReady);
    // The SDK's sign-in; on success the adapter hands its login data to `stepLogin`.
    virtual void sdkLogin() {}
    virtual void sdkBackLogin(BackLoginCallback callback) { _backLogin = std::move(callback); }
    // The gateway's login answer; no adapter of this build reads it.
    virtual void sdkInfoResult(const rt::Value&) {}
    // Reports the role's level-up to the SDK; adapters without such a report do nothing.
    virtual void setStepRoleData() {}
    // Reports the signed-in role (player, hero name and level, kingdom, money,
    // VIP level, alliance) to the SDK; adapters without such a report do nothing.
    virtual void setRoleData() {}
    // Quits through the SDK. The base asks first when `isShow` (OK and Cancel
    // with the text `tempWord289`, "remind" when it is empty) and quits on OK;
    // without `isShow` it does nothing, adapters may end their SDK.
    virtual void sdkExit(bool isShow);
    // The app became active again; adapters refresh what depends on their SDK.
    virtual void sdkUpdateInfo() {}

    // Hands the SDK's login data (JSON text) to the login road: the data and
    // the platform user name go to GameConfig, the status line says that the
    // account is being checked and the account check is sent. Login data that
    // is not a JSON object is refused with an error line and signs in as the
    // user "0.0", as data without a name does.
    void stepLogin(const std::string& json);

protected:
    void showLoginButton(bool show) const;

private:
    BackLoginCallback _backLogin;
};

}  // namespace game
