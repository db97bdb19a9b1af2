#pragma once

#include <string>

namespace game {

// A view the tutorial can point at: it names the step it serves now, shows
// that step's highlight when asked and can perform the step's action.
class INoob {
public:
    virtual ~INoob() = default;

    // "step_" and the number of the step served now; "" serves none.
    virtual std::string noobId() const = 0;
    // Highlights the control for the current step with that style; false
    // when the control cannot serve it now.
    virtual bool startStep(const std::string& style) = 0;
    // Performs the step's action as if the player had used the control.
    virtual void doStep() = 0;
    // Whether the open panels may stay open as the step starts.
    virtual bool isPanel() const = 0;
};

}  // namespace game
