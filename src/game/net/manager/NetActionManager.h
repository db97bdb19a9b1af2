#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace game {

// Base of the two registries: one handler instance per protocol id, created
// with the registry and reused for every message of its id.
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

protected:
    NetActionManager() = default;

    // Fills `actionList`; each registry calls its own from its constructor.
    virtual void initialize() {}

    void bind(uint32_t protocol, std::unique_ptr<Action> handler) {
        if (!handler)
            throw std::invalid_argument("NetActionManager: no handler for " + std::to_string(protocol));
        if (!actionList.emplace(protocol, std::move(handler)).second)
            throw std::logic_error("NetActionManager: protocol bound twice: " + std::to_string(protocol));
    }
    template <class Handler>
    void bind(uint32_t protocol) {
        bind(protocol, std::make_unique<Handler>());
    }

    ActionList actionList;
};

}  // namespace game
