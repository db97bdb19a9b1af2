#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace game {

// Base of the two registries: one handler instance per protocol id, created
// with the registry and reused for every message of its id. Each id is bound
// once, by the feature that owns it.
template <class Action>
class NetActionManager {
public:
    using ActionList = std::unordered_map<uint32_t, std::unique_ptr<Action>>;

    virtual ~NetActionManager() = default;
    NetActionManager(const NetActionManager&) = delete;
    NetActionManager& operator=(const NetActionManager&) = delete;

    // The handler bound to `protocol`, or null.
    Action* action(uint32_t protocol) const {
        auto it = actionList.find(protocol);
        return it == actionList.end() ? nullptr : it->second.get();
    }
    const ActionList& actions() const { return actionList; }
    // The feature that bound `protocol`; empty when none did.
    std::string owner(uint32_t protocol) const {
        auto it = owners.find(protocol);
        return it == owners.end() ? std::string() : it->second;
    }

    // Binds `handler` to `protocol` for `feature`. A second binding of one id
    // is refused, whoever makes it: a message has one reader and one writer.
    void bind(uint32_t protocol, std::unique_ptr<Action> handler, const std::string& feature) {
        if (!handler)
            throw std::invalid_argument("NetActionManager: no handler for " + std::to_string(protocol));
        auto it = owners.find(protocol);
        if (it != owners.end()) {
            const std::string who =
                it->second == feature ? "twice by " + feature : "by " + it->second + " and " + feature;
            throw std::logic_error("NetActionManager: protocol " + std::to_string(protocol) + " bound " +
                                   who);
        }
        owners.emplace(protocol, feature);
        actionList.emplace(protocol, std::move(handler));
    }

protected:
    NetActionManager() = default;

    ActionList actionList;
    std::unordered_map<uint32_t, std::string> owners;
};

}  // namespace game
