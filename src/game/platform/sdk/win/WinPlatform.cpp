/*
 * Runs the readiness callback synchronously, after initialisation and again after a logout, as no
 * SDK event will trigger it.
 */
#include "game/platform/sdk/win/WinPlatform.h"

#include "game/platform/PlatformManager.h"

namespace game {

void WinPlatform::sdkInit(ReadyCallback initFun) {
    Platform::sdkInit(std::move(initFun));
    PlatformManager::getInstance().setInited(true);
    callInitFun();
}

void WinPlatform::sdkLoginOut() {
    loginOut();
    callInitFun();
}

}  // namespace game
