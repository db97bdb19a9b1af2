#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/ext/ExtensionContext.h"

namespace rt {

class StandInExtension;

// The native extensions this build carries, by extension id. A phone build
// registers the real bridges; the desktop and the tests register stand-ins.
class ExtensionRegistry {
public:
    using Factory = std::function<std::shared_ptr<ExtensionContext>(const std::string& contextType)>;

    static ExtensionRegistry& getInstance();
    // Forgets every extension and stand-in.
    void resetForTests();

    void registerExtension(const std::string& extensionId, Factory factory);
    void unregisterExtension(const std::string& extensionId);
    bool has(const std::string& extensionId) const;
    // A new context, or nullptr when the id is not registered.
    std::shared_ptr<ExtensionContext> create(const std::string& extensionId, const std::string& contextType);

    // The stand-in of an extension id, made and registered on first use;
    // every context created for that id is this one stand-in, so a test (or
    // the desktop set-up) can script it before the game opens it.
    std::shared_ptr<StandInExtension> standIn(const std::string& extensionId);

    // Delivers the status events the stand-ins hold for the next poll;
    // called once a frame by the app loop. Returns how many were dispatched.
    size_t poll();

private:
    ExtensionRegistry() = default;

    std::map<std::string, Factory> _factories;
    std::map<std::string, std::shared_ptr<StandInExtension>> _standIns;
};

}  // namespace rt
