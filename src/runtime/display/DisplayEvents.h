#pragma once

namespace rt {

// Event types of the display tree.
struct DisplayEvents {
    // Bubbling; dispatched on the child after it joined a container.
    static constexpr const char* ADDED = "added";
    // Not bubbling; reaches every node of a subtree that joined the stage.
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    // Bubbling; dispatched on the child before it leaves its container.
    static constexpr const char* REMOVED = "removed";
    // Not bubbling; reaches every node of a subtree that leaves the stage, while
    // it is still on it.
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    // A movie clip reached its last frame.
    static constexpr const char* COMPLETE = "complete";
};

}  // namespace rt
