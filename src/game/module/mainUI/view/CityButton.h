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

// The city column: the buff button at the right, and the bottom row of the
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

    void dispose() override;

private:
    double _height;
    std::shared_ptr<engine::JButton> _buff;
    std::shared_ptr<GiftButton> _gift;
    std::shared_ptr<CompensateButton> _compensate;
    std::shared_ptr<OpenServiceButton> _openService;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
