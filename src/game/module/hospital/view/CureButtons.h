#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace rt {
class DisplayObjectContainer;
}

namespace game {

class MoneyText;

// The three buttons of a treatment or repair list: choose all, the button
// paid in time (with its time box, "00:00:00" at first) and the one paid
// in gold (with its gold, 0 at first), all disabled. Shorter buttons than
// the standard height take smaller labels.
struct CureButtons {
    enum Role { TOTAL_QUEUE = 0, TIMED = 1, GOLD = 2 };
    static constexpr double STANDARD_HEIGHT = 58;

    std::shared_ptr<engine::JButton> totalQueue;
    std::shared_ptr<engine::JButton> timed;
    std::shared_ptr<engine::JButton> gold;
    std::shared_ptr<engine::JTextField> timeText;
    std::shared_ptr<MoneyText> goldText;

    // `place` gives each role's top-left corner in `parent`.
    static CureButtons build(rt::DisplayObjectContainer& parent, const std::string& timedLabel,
                             const std::string& goldLabel, double width, double height,
                             const std::function<std::pair<double, double>(Role)>& place);
    // Their taps, kept in `listeners`.
    void listen(std::vector<rt::ScopedListener>& listeners, const std::function<void()>& onTotalQueue,
                const std::function<void()>& onTimed, const std::function<void()>& onGold) const;
    // Choose all while some are left unchosen; the two others while any are chosen.
    void applyRule(uint64_t chosen, uint64_t held) const;
    void disableAll() const;
    // After a job: choose all only, no time and no gold.
    void reopen() const;
    void showTimeAndGold(uint64_t timeMs, uint64_t goldSeconds) const;
    // The gold of `goldSeconds` that the gold button shows; none when the shop prices the time not at all.
    static std::optional<uint64_t> goldOf(uint64_t goldSeconds);
    // Whether the job paid in gold is refused for want of a price, which a dialog then says: the
    // server prices it, but one the shop cannot price is not sent as if it were free.
    static bool refuseGoldWithoutPrice(uint64_t goldSeconds);
    void reset();
};

}  // namespace game
