#pragma once

#include <memory>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Rectangle.h"

namespace rt {
class DelayedCall;
class DisplayObjectContainer;
class Timer;
}  // namespace rt

namespace engine {
class ParticleBase;
}

namespace game {

// Firework bursts in a rectangle of the screen. The bursts of a call come
// 0.5 s apart; 5 s after the last burst of the latest call every burst shown
// since the last clearing goes back to the particle pool.
class ParticleHint {
public:
    static constexpr const char* EFFECT = "explode";
    static constexpr double BURST_SPACING = 0.5;
    static constexpr double CLEAR_MS = 5000;

    static ParticleHint& instance();
    // The layer of the bursts.
    static void setLay(std::shared_ptr<rt::DisplayObjectContainer> value);

    // `times` bursts at random points of `rect`, 0.5 s apart.
    void showRectBoom(const rt::Rectangle& rect, int times = 1);

    // The bursts shown since the last clearing.
    const std::vector<std::shared_ptr<engine::ParticleBase>>& bursts() const { return _bursts; }

    // Cancels the pending bursts and clearing and gives the bursts back.
    static void resetForTests();

private:
    ParticleHint() = default;
    void burst(const rt::Rectangle& rect);
    void clear();

    std::shared_ptr<rt::DisplayObjectContainer> _lay;
    std::vector<std::shared_ptr<engine::ParticleBase>> _bursts;
    std::vector<std::shared_ptr<rt::DelayedCall>> _pending;
    std::unique_ptr<rt::Timer> _clearTimer;
    rt::ScopedListener _clearListener;
};

}  // namespace game
