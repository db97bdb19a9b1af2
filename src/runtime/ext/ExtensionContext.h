#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/codec/Value.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

// The game's side of one native extension: named calls with plain arguments
// that answer a value, and "status" events (`StatusEvent`) that the
// extension sends on its own, on the UI thread.
class ExtensionContext : public EventDispatcher {
public:
    // The context of an extension packaged with the app, or nullptr when the
    // app carries no extension of that id (see `ExtensionRegistry`).
    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId,
                                                                    const std::string& contextType);

    const std::string& extensionId() const { return _extensionId; }
    const std::string& contextType() const { return _contextType; }

    // Calls the extension; throws std::logic_error once disposed.
    Value call(const std::string& name, const std::vector<Value>& args = {});
    // Ends the context: no more calls, status events or listeners.
    void dispose();
    bool disposed() const { return _disposed; }

protected:
    ExtensionContext(std::string extensionId, std::string contextType)
        : _extensionId(std::move(extensionId)), _contextType(std::move(contextType)) {}

    virtual Value onCall(const std::string& name, const std::vector<Value>& args) = 0;
    // Dispatches a "status" event unless disposed.
    void dispatchStatus(const std::string& code, const std::string& level);

private:
    std::string _extensionId;
    std::string _contextType;
    bool _disposed = false;
};

}  // namespace rt
