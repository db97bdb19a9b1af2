#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Mediator;
}

namespace game {

// What the city's queue overview asks of the tasks, which stand above the
// city: set by the tasks at start-up (`TaskMediator::registerHooks`). Unset,
// no list has open tasks and no task panel opens.
struct TaskHooks {
    // The open tasks of a list (2 daily, 3 alliance, 4 VIP).
    static inline std::function<size_t(uint32_t list)> openTasks;
    // When that list is refreshed next, in server seconds.
    static inline std::function<uint32_t(uint32_t list)> refreshTime;
    // The task panel at the tab of a list kind (1 daily, 2 alliance, 3 VIP).
    static inline std::function<std::shared_ptr<engine::Mediator>(uint32_t subType)> panel;

    static void resetForTests() {
        openTasks = {};
        refreshTime = {};
        panel = {};
    }
};

}  // namespace game
