#include "ControlInput.h"

#include <poll.h>
#include <unistd.h>

#include <sstream>

#include "runtime/app/App.h"
#include "runtime/app/Log.h"
#include "runtime/display/EnterFrameEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchProcessor.h"
#include "runtime/render/ImageCodec.h"

ControlInput::ControlInput(rt::App& app) : _app(app) {
    _frameListener =
        _app.stage().addEventListener(rt::EnterFrameEvent::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
}

ControlInput::~ControlInput() {
    _app.stage().removeEventListener(_frameListener);
}

void ControlInput::onFrame() {
    if (_pressed) {
        _app.touchProcessor().mouseUp(_pressed->first, _pressed->second);
        _pressed.reset();
        rt::tracef("control: done {}", _pressCommand);
    }
    readInput();
    size_t end;
    // One press at a time: a tap takes this frame and the next.
    while (!_pressed && (end = _pending.find('\n')) != std::string::npos) {
        std::string line = _pending.substr(0, end);
        _pending.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) run(line);
    }
    if (_closed && _pending.find('\n') == std::string::npos && !_pressed) _app.requestExit(0);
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

void ControlInput::run(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "tap") {
        double x = 0, y = 0;
        std::string rest;
        if (!(words >> x >> y) || (words >> rest)) {
            rt::traceErrorf("control: tap takes X Y: {}", line);
            return;
        }
        _app.touchProcessor().mouseDown(x, y);
        _pressed = {x, y};
        _pressCommand = line;
    } else if (command == "shot") {
        std::string file;
        std::getline(words >> std::ws, file);
        std::string error;
        if (file.empty()) {
            rt::traceError("control: shot takes a file");
        } else if (!rt::ImageCodec::savePng(_app.snapshot(), file, &error)) {
            rt::traceErrorf("control: cannot save {}: {}", file, error);
        } else {
            rt::tracef("control: done {}", line);
        }
    } else if (command == "quit") {
        rt::tracef("control: done {}", line);
        _app.requestExit(0);
    } else {
        rt::traceErrorf("control: unknown command: {}", line);
    }
}
