#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// The parts that features add to a reader they do not own, by key (an
// action code or a record id): the network core's readers decode and keep
// the player state, and the tutorial, the HUD or the hero screen add what
// they show or start. Parts of one key run in the order they were added.
template <class... Args>
class ReplyHooks {
public:
    using Hook = std::function<void(Args...)>;

    void add(uint32_t key, Hook hook) { _hooks[key].push_back(std::move(hook)); }
    bool has(uint32_t key) const { return _hooks.count(key) != 0; }
    void run(uint32_t key, Args... args) const {
        auto it = _hooks.find(key);
        if (it == _hooks.end()) return;
        for (const Hook& hook : it->second) hook(args...);
    }

private:
    std::unordered_map<uint32_t, std::vector<Hook>> _hooks;
};

}  // namespace game
