#pragma once

#include "game/platform/Platform.h"

namespace game {

// The desktop adapter of the maker's own code "qv": no SDK behind it, so it
// is ready at once and its start button leads nowhere (`sdkLogin` is the
// base's); a logout shows the login screen anew.
class WinPlatform : public Platform {
public:
    // The base's, then `inited` and the routine, inside the call.
    void sdkInit(ReadyCallback initFun) override;
    // The game's logout, then the readiness routine again.
    void sdkLoginOut() override;
};

}  // namespace game
