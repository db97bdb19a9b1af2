#include "game/platform/DesktopPlatform.h"

#include "runtime/app/Log.h"

namespace game {

void DesktopPlatform::sdkLogin() {
    if (LOGIN_DATA.empty()) {
        // A failed SDK sign-in: the start button stays for another try.
        rt::traceError("no login data is set for the desktop sign-in");
        showLoginButton(true);
        return;
    }
    showLoginButton(false);
    stepLogin(LOGIN_DATA);
}

}  // namespace game
