#include "ControlInput.h"

#include <poll.h>
#include <unistd.h>

#include <sstream>

#include "runtime/app/App.h"
#include "runtime/app/Log.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/EnterFrameEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/ext/DesktopExtensions.h"
#include "runtime/input/TouchProcessor.h"
#include "runtime/render/ImageCodec.h"

namespace {

// The top-most shown object named `name` under `object` (itself included): the
// last child is drawn last, so it is looked at first; a hidden object hides
// its subtree.
const rt::DisplayObject* findShown(const rt::DisplayObject& object, const std::string& name) {
    if (!object.visible() || object.alpha() <= 0) return nullptr;
    if (const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
        for (int i = container->numChildren() - 1; i >= 0; --i)
            if (const auto* found = findShown(*container->getChildAt(i), name)) return found;
    return object.name() == name ? &object : nullptr;
}

}  // namespace

ControlInput::ControlInput(rt::App& app) : _app(app) {
    _frameListener =
        _app.stage().addEventListener(rt::EnterFrameEvent::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
}

ControlInput::~ControlInput() {
    _app.stage().removeEventListener(_frameListener);
}

void ControlInput::onFrame() {
    // The touches queued on one frame are handled at the start of the next:
    // a tap is done once its release has been handled, so that the next
    // command sees what the tap did.
    if (_releasing) {
        _releasing = false;
        rt::tracef("control: done {}", _pressCommand);
    }
    if (_pressed) {
        _app.touchProcessor().mouseUp(_pressed->first, _pressed->second);
        _pressed.reset();
        _releasing = true;
    }
    readInput();
    size_t end;
    // One tap at a time: it takes this frame and the next two.
    while (!busy() && (end = _pending.find('\n')) != std::string::npos) {
        std::string line = _pending.substr(0, end);
        _pending.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) run(line);
    }
    if (_closed && _pending.find('\n') == std::string::npos && !busy()) _app.requestExit(0);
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

void ControlInput::press(double x, double y, const std::string& line) {
    _app.touchProcessor().mouseDown(x, y);
    _pressed = {x, y};
    _pressCommand = line;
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
        press(x, y, line);
    } else if (command == "press") {
        std::string name;
        std::getline(words >> std::ws, name);
        const rt::DisplayObject* target = name.empty() ? nullptr : findShown(_app.stage(), name);
        if (!target) {
            rt::traceErrorf("control: nothing named \"{}\" is shown", name);
            return;
        }
        const rt::Rectangle bounds = target->getBounds(nullptr);
        press(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, line);
    } else if (command == "find") {
        std::string name;
        std::getline(words >> std::ws, name);
        const rt::DisplayObject* target = name.empty() ? nullptr : findShown(_app.stage(), name);
        if (!target) {
            rt::traceErrorf("control: nothing named \"{}\" is shown", name);
        } else {
            const rt::Rectangle bounds = target->getBounds(nullptr);
            rt::tracef("control: done {} at {} {} {} {}", line, bounds.x, bounds.y, bounds.width,
                       bounds.height);
        }
    } else if (command == "publisher-logout") {
        rt::DesktopExtensions::publisherLogout();
        rt::tracef("control: done {}", line);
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
