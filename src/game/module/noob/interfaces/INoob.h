#pragma once

#include <string>

namespace game {

// A view the tutorial points at: it serves one step at a time and
// registers with `add` of NoobManager when built (or when it shows its
// data) and leaves with `remove` when disposed.
class INoob {
public:
    virtual ~INoob() = default;

    // The name of the step it serves now ("step_" and the number), "" for none.
    virtual std::string noobId() const = 0;
    // Highlights its control for the current step (as a rule through
    // `showArrowRect` of NoobView with `style`) and arms whatever finishes
    // the step; false when it cannot now (control missing, disabled or off
    // the stage).
    virtual bool startStep(const std::string& style) = 0;
    // Does what the player's use of the control would do.
    virtual void doStep() = 0;
    // True when the open panels, pop-overs and dialogs may stay open as its
    // step starts (the targets inside them); false when they close first.
    virtual bool isPanel() const = 0;
};

}  // namespace game
