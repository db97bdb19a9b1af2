#include "runtime/ext/ExtensionRegistry.h"

#include <stdexcept>
#include <vector>

#include "runtime/ext/StandInExtension.h"

namespace rt {

ExtensionRegistry& ExtensionRegistry::getInstance() {
    static ExtensionRegistry instance;
    return instance;
}

void ExtensionRegistry::resetForTests() {
    _factories.clear();
    _standIns.clear();
}

void ExtensionRegistry::registerExtension(const std::string& extensionId, Factory factory) {
    if (extensionId.empty()) throw std::invalid_argument("extension id is empty");
    if (!factory) throw std::invalid_argument("extension " + extensionId + " needs a factory");
    _factories[extensionId] = std::move(factory);
    _standIns.erase(extensionId);
}

void ExtensionRegistry::unregisterExtension(const std::string& extensionId) {
    _factories.erase(extensionId);
    _standIns.erase(extensionId);
}

bool ExtensionRegistry::has(const std::string& extensionId) const {
    return _factories.count(extensionId) > 0;
}

std::shared_ptr<ExtensionContext> ExtensionRegistry::create(const std::string& extensionId,
                                                            const std::string& contextType) {
    auto it = _factories.find(extensionId);
    if (it == _factories.end()) return nullptr;
    // Copied: a factory may register other extensions.
    Factory factory = it->second;
    return factory(contextType);
}

std::shared_ptr<StandInExtension> ExtensionRegistry::standIn(const std::string& extensionId) {
    auto it = _standIns.find(extensionId);
    if (it != _standIns.end()) return it->second;
    auto standIn = std::make_shared<StandInExtension>(extensionId);
    // The factory returns the same object for every context created, so all holders of this id
    // share one set of listeners and one disposed state.
    registerExtension(extensionId, [standIn](const std::string& contextType) {
        standIn->noteContextType(contextType);
        return standIn;
    });
    _standIns[extensionId] = standIn;
    return standIn;
}

size_t ExtensionRegistry::poll() {
    // A snapshot: a status listener may reset or extend the registry.
    std::vector<std::shared_ptr<StandInExtension>> standIns;
    for (auto& [id, standIn] : _standIns) standIns.push_back(standIn);
    size_t delivered = 0;
    for (auto& standIn : standIns) delivered += standIn->deliverQueuedStatuses();
    return delivered;
}

}  // namespace rt
