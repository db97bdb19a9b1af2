/*
 * Logs a quit request and passes it to the native application, through one instance built on first
 * use.
 */
#include "game/net/session/ExitManager.h"

#include "runtime/app/Log.h"
#include "runtime/app/NativeApplication.h"

namespace game {

ExitManager& ExitManager::getInstance() {
    static ExitManager instance;
    return instance;
}

void ExitManager::exit() {
    rt::trace("ExitManager: quitting");
    rt::NativeApplication::getInstance().exit();
}

}  // namespace game
