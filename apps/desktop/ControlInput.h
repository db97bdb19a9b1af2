#pragma once

#include <optional>
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class App;
}

// Commands on standard input, one a line, for driving the client from a test
// or a script: "tap X Y" (a press and release at a point of the stage, in
// stage units, over two frames), "press NAME" (the same at the centre of the
// top-most shown object of that name, so that a driver need not know where
// a button lies at this screen size), "find NAME" (whether such an object
// is shown, and its bounds on the stage, without a tap), "publisher-logout" (the player leaves the
// publisher account, as in the SDK's own window), "shot FILE" (saves the
// stage as a PNG picture) and "quit".
// Each is read on the next frame and acknowledged by a log line
// "control: done <command>" once carried out (a tap once its release has
// been handled), or refused with an "[ERROR] "
// line. The end of the input ends the app, so that a client whose driver went
// away does not live on.
class ControlInput {
public:
    static constexpr size_t MAX_LINE = 4096;

    explicit ControlInput(rt::App& app);
    ~ControlInput();
    ControlInput(const ControlInput&) = delete;
    ControlInput& operator=(const ControlInput&) = delete;

private:
    void onFrame();
    void readInput();
    void run(const std::string& line);
    void press(double x, double y, const std::string& line);
    // A tap is under way: the next command waits.
    bool busy() const { return _pressed || _releasing; }

    rt::App& _app;
    rt::ListenerHandle _frameListener;
    std::string _pending;
    // A press made on the last frame, released on this one.
    std::optional<std::pair<double, double>> _pressed;
    // A release made on the last frame, acknowledged on this one.
    bool _releasing = false;
    std::string _pressCommand;
    bool _closed = false;
};
