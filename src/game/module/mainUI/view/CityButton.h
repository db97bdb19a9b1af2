#pragma once

#include <memory>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace game {

class CompensateButton;
class GiftButton;
class OpenServiceButton;
class TaskReceiveButton;

// The city column: the buff button at the right, the queue-and-liveness
// button above the timed chest, and the bottom row of the
// timed chest, the activity chest and the opening gifts (laid out again
// when the activity chest shows or hides).
class CityButton : public engine::BaseSprite {
public:
    explicit CityButton(double height);

    void initialize() override;
    // The bottom row: the buttons after the timed chest side by side, hidden ones taking no room.
    void layoutRow();

    const std::shared_ptr<GiftButton>& giftButton() const { return _gift; }
    const std::shared_ptr<CompensateButton>& compensateButton() const { return _compensate; }
    const std::shared_ptr<OpenServiceButton>& openServiceButton() const { return _openService; }
    const std::shared_ptr<engine::JButton>& buffButton() const { return _buff; }
    const std::shared_ptr<TaskReceiveButton>& taskReceiveButton() const { return _taskReceive; }
    // The queue button rocks while queue places of building, research and training stand idle.
    void updateShake();

    void dispose() override;

private:
    double _height;
    std::shared_ptr<engine::JButton> _buff;
    std::shared_ptr<GiftButton> _gift;
    std::shared_ptr<CompensateButton> _compensate;
    std::shared_ptr<OpenServiceButton> _openService;
    std::shared_ptr<TaskReceiveButton> _taskReceive;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
