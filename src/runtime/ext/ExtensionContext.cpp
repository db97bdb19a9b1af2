/*
 * Guards an extension's calls and status events with one disposed flag: after dispose, a call
 * throws while a late status is silently dropped.
 */
#include "runtime/ext/ExtensionContext.h"

#include <stdexcept>

#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/ext/StatusEvent.h"

namespace rt {

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(const std::string& extensionId,
                                                                           const std::string& contextType) {
    return ExtensionRegistry::getInstance().create(extensionId, contextType);
}

Value ExtensionContext::call(const std::string& name, const std::vector<Value>& args) {
    if (_disposed) throw std::logic_error("extension context " + _extensionId + " is disposed");
    return onCall(name, args);
}

void ExtensionContext::dispose() {
    // Set before the listeners go, so code that runs during their removal already finds the
    // context closed.
    _disposed = true;
    removeEventListeners();
}

void ExtensionContext::dispatchStatus(const std::string& code, const std::string& level) {
    if (_disposed) return;
    StatusEvent event(code, level);
    dispatchEvent(event);
}

}  // namespace rt
