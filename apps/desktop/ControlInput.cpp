#include "ControlInput.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "runtime/app/App.h"
#include "runtime/app/Log.h"
#include "runtime/display/EnterFrameEvent.h"
#include "runtime/display/Stage.h"

namespace {

// The answers go to standard output, a line each, written at once: the log
// (standard error) keeps them only at debug level.
void writeAnswer(const std::string& answer) {
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

ControlInput::ControlInput(rt::App& app)
    : _app(app),
      _commands(app.stage(), app.touchProcessor(),
                {.snapshot = [&app] { return app.snapshot(); },
                 .quit = [&app] { app.requestExit(0); },
                 .answer = [](const std::string& answer) { writeAnswer(answer); }}) {
    _frameListener =
        _app.stage().addEventListener(rt::EnterFrameEvent::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
}

ControlInput::~ControlInput() = default;

// After the commands' own frame: the lines read here run on the next one.
void ControlInput::onFrame() {
    readInput();
    size_t end;
    while ((end = _pending.find('\n')) != std::string::npos) {
        _commands.queue(_pending.substr(0, end));
        _pending.erase(0, end + 1);
    }
    if (_closed && _commands.idle()) _app.requestExit(0);
}

void ControlInput::readInput() {
    if (_closed) return;
    for (;;) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 0) <= 0 || !(input.revents & (POLLIN | POLLHUP))) return;
        char buffer[1024];
        ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            _closed = true;
            return;
        }
        _pending.append(buffer, static_cast<size_t>(got));
        if (_pending.size() > MAX_LINE && _pending.find('\n') == std::string::npos) {
            rt::traceError("control: line too long, dropped");
            _pending.clear();
        }
    }
}
