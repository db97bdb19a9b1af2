#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Sprite.h"

namespace rt {
class DisplayObjectContainer;
class Quad;
class Tween;
}  // namespace rt

namespace game {

// The scene curtain: two cloud halves that slide in from the sides over a
// touch-catching mask while the app switches between the home city and the
// country map (0.4 s), and slide out again (2 s) once the new map runs. It
// cycles idle, closing, closed, opening and idle again; a request that does
// not fit the state is not queued, except an open asked for while closing,
// which runs as soon as the curtain has closed.
class LoadHint : public rt::Sprite {
public:
    enum State { IDLE = 0, CLOSING = 1, CLOSED = 2, OPENING = 3 };
    static constexpr double CLOSE_TIME = 0.4;
    static constexpr double OPEN_TIME = 2;

    // The layer the curtain and its mask go on (the alert layer).
    static void initParent(std::shared_ptr<rt::DisplayObjectContainer> parent);
    // Closes the curtain and runs `callback` once it is closed; only while idle.
    static void showLoad(std::function<void()> callback);
    // Opens the curtain when closed; while closing, opens it right after it has closed.
    static void hideLoad();

    static State state() { return _state; }
    // The halves and the mask once made (first use); null before.
    static const std::shared_ptr<LoadHint>& leftHalf() { return _left; }
    static const std::shared_ptr<LoadHint>& rightHalf() { return _right; }
    static const std::shared_ptr<rt::Quad>& mask() { return _mask; }
    static void resetForTests();

    // One half: the UI pack's cloud, turned by 180° about its centre for the left one.
    explicit LoadHint(bool mirrored);

private:
    static void makeParts();
    static void slide(double time, double leftX, double rightX, void (*onEnd)());
    static void closed();
    static void opened();
    static void stopTweens();

    static inline std::shared_ptr<rt::DisplayObjectContainer> _parent;
    static inline std::shared_ptr<LoadHint> _left;
    static inline std::shared_ptr<LoadHint> _right;
    static inline std::shared_ptr<rt::Quad> _mask;
    static inline std::shared_ptr<rt::Tween> _leftTween;
    static inline std::shared_ptr<rt::Tween> _rightTween;
    static inline State _state = IDLE;
    static inline bool _openWhenClosed = false;
    static inline std::function<void()> _callback;
};

}  // namespace game
