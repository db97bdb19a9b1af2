#pragma once

#include <functional>

namespace game {

class ProgressTime;
struct WarMassVo;

// The gathering countdown of a rally on a time bar, shared by the rally rows
// and the rally window: from the rally's start to its end on the server
// clock, advancing with the frame clock; `onOver` runs in the frame it
// reaches zero (at once when it has already passed). A rally without length
// shows an empty, stopped bar.
class RallyCountdown {
public:
    static void start(ProgressTime& bar, const WarMassVo& rally, std::function<void()> onOver);
};

}  // namespace game
