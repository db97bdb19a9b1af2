#pragma once

#include <string>

#include "runtime/control/ControlCommands.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class App;
}

// The control commands (see rt::ControlCommands) read from standard input,
// one a line, for driving the client from a test or a script; each answer is
// a line of standard output. The end of the
// input ends the app once the commands read are done, so that a client whose
// driver went away does not live on.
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

    rt::App& _app;
    rt::ControlCommands _commands;
    rt::ScopedListener _frameListener;
    std::string _pending;
    bool _closed = false;
};
