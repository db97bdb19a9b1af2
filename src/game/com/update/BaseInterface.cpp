/*
 * Forwards a native call, dropping it silently when the context is null or already disposed.
 */
#include "game/com/update/BaseInterface.h"

#include "runtime/ext/ExtensionContext.h"

namespace game {

void BaseInterface::call(const char* name, const std::vector<rt::Value>& args) {
    if (extContext && !extContext->disposed()) extContext->call(name, args);
}

}  // namespace game
