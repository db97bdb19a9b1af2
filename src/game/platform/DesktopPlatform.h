#pragma once

#include <string>

#include "game/platform/Platform.h"

namespace game {

// The channel stand-in of the desktop build: the SDK is ready at once, and
// the start button signs in with the login data of the build settings or the
// command line (`LOGIN_DATA`, for example {"userName":"tester"}), the way a
// channel SDK hands over its own.
class DesktopPlatform : public Platform {
public:
    // The login data the start button hands over; empty: the sign-in fails.
    static inline std::string LOGIN_DATA;

    void sdkLogin() override;
};

}  // namespace game
