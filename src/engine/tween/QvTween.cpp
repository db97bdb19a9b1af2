/*
 * Runs brightness flashes as a list of self-contained entries, each with its own timer, listener
 * and weak reference to the target. The first step is applied at once and the timer drives the
 * rest; the last tick removes the entry.
 */
#include "engine/tween/QvTween.h"

#include <array>
#include <list>

#include "runtime/app/Timer.h"
#include "runtime/controls/ColorMatrixFilter.h"
#include "runtime/display/DisplayObject.h"

namespace engine {

namespace {

constexpr double STEP_MS = 100;
// The brightness of each step, from 0 ms on; the step after the last removes the filter.
constexpr std::array<double, 4> BRIGHTNESS = {0.1, 0.2, 0.1, 0};

struct Shine {
    std::weak_ptr<rt::DisplayObject> target;
    // One tick per table entry: four ticks, at 100, 200, 300 and 400 ms.
    rt::Timer timer{STEP_MS, static_cast<int>(BRIGHTNESS.size())};
    rt::ScopedListener listener;
};

// Flashes own themselves here until their last step.
std::list<Shine>& shines() {
    static std::list<Shine> running;
    return running;
}

void applyStep(const std::shared_ptr<rt::DisplayObject>& target, size_t step) {
    if (step >= BRIGHTNESS.size()) {
        target->setFilter(nullptr);
        return;
    }
    auto filter = std::make_shared<rt::ColorMatrixFilter>();
    filter->adjustBrightness(BRIGHTNESS[step]);
    target->setFilter(filter);
}

}  // namespace

void QvTween::shine(const std::shared_ptr<rt::DisplayObject>& target) {
    if (!target) return;
    applyStep(target, 0);
    auto& running = shines();
    // The listener keeps this iterator. A list leaves it valid while other flashes are added or
    // erased.
    auto shine = running.emplace(running.end());
    shine->target = target;
    shine->listener = shine->timer.addEventListener(rt::Timer::TIMER, [shine](rt::Event&) {
        // Counts 1 to 3 apply 0.2, 0.1 and 0; count 4 clears the filter.
        size_t step = static_cast<size_t>(shine->timer.currentCount());
        if (auto alive = shine->target.lock(); alive && !alive->isDisposed()) applyStep(alive, step);
        if (step >= BRIGHTNESS.size()) shines().erase(shine);
    });
    shine->timer.start();
}

size_t QvTween::runningShines() {
    return shines().size();
}

}  // namespace engine
