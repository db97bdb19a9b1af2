#include "runtime/control/ControlCommands.h"

#include <charconv>
#include <sstream>

#include <fmt/ranges.h>

#include "runtime/app/Log.h"
#include "runtime/control/Finger.h"
#include "runtime/display/EnterFrameEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/ext/DesktopExtensions.h"
#include "runtime/input/TouchProcessor.h"
#include "runtime/render/ImageCodec.h"

namespace rt {

namespace {

// The rest of the line after the command word, without its leading blanks.
std::string restOf(std::istringstream& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    return rest;
}

// The numbers, with nothing after them.
bool readNumbers(std::istringstream& words, std::initializer_list<double*> numbers) {
    for (double* n : numbers)
        if (!(words >> *n)) return false;
    std::string extra;
    return !(words >> extra);
}

}  // namespace

ControlCommands::ControlCommands(Stage& stage, TouchProcessor& touches, ControlHooks hooks)
    : _stage(stage), _touches(touches), _hooks(std::move(hooks)) {
    _frameListener = _stage.addEventListener(EnterFrameEvent::ENTER_FRAME, [this](Event&) { onFrame(); });
}

ControlCommands::~ControlCommands() = default;

void ControlCommands::queue(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) _lines.push_back(std::move(line));
}

void ControlCommands::onFrame() {
    // The touches queued on one frame are handled at the start of the next:
    // a touch is done once its release has been handled, so that the next
    // command sees what it did.
    if (_touching) {
        if (!_steps.empty()) {
            takeStep();
            return;
        }
        _touching = false;
        tracef("control: done {}", _touchCommand);
    }
    while (!busy() && !_lines.empty()) {
        std::string line = std::move(_lines.front());
        _lines.pop_front();
        run(line);
    }
}

void ControlCommands::run(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "tap") {
        double x = 0, y = 0;
        if (!readNumbers(words, {&x, &y})) {
            traceErrorf("control: tap takes X Y: {}", line);
            return;
        }
        tap({x, y}, line);
    } else if (command == "press") {
        press(restOf(words), line);
    } else if (command == "find") {
        find(restOf(words), line);
    } else if (command == "names") {
        names(line);
    } else if (command == "wait") {
        wait(restOf(words), line);
    } else if (command == "publisher-logout") {
        DesktopExtensions::publisherLogout();
        tracef("control: done {}", line);
    } else if (command == "shot") {
        shot(restOf(words), line);
    } else if (command == "quit") {
        tracef("control: done {}", line);
        if (_hooks.quit) _hooks.quit();
    } else {
        traceErrorf("control: unknown command: {}", line);
    }
}

void ControlCommands::tap(const Point& at, const std::string& line) {
    if (std::string refusal = Finger(_stage).refusalAt(at); !refusal.empty()) {
        traceErrorf("control: cannot {}: {}", line, refusal);
        return;
    }
    start({{TouchPhase::BEGAN, at}, {TouchPhase::ENDED, at}}, line);
}

void ControlCommands::press(const std::string& name, const std::string& line) {
    const auto target = Finger(_stage).locate(name);
    if (!target || target->hidden) {
        refuseNotShown(name, target);
    } else if (!target->reachable()) {
        traceErrorf("control: cannot press \"{}\": {}", name, target->refusal);
    } else {
        start({{TouchPhase::BEGAN, target->centre}, {TouchPhase::ENDED, target->centre}}, line);
    }
}

void ControlCommands::find(const std::string& name, const std::string& line) {
    const auto target = Finger(_stage).locate(name);
    if (!target || target->hidden) {
        refuseNotShown(name, target);
    } else {
        const Rectangle& b = target->bounds;
        tracef("control: done {} at {} {} {} {} {}", line, b.x, b.y, b.width, b.height,
               target->reachable() ? "reachable" : "unreachable: " + target->refusal);
    }
}

void ControlCommands::names(const std::string& line) {
    if (line != "names") {
        traceErrorf("control: names takes nothing: {}", line);
        return;
    }
    tracef("control: done names: {}", fmt::join(Finger(_stage).reachableNames(), ", "));
}

void ControlCommands::refuseNotShown(const std::string& name, const std::optional<Finger::Target>& target) {
    traceErrorf("control: nothing named \"{}\" is shown{}", name, target ? ": it is hidden" : "");
}

void ControlCommands::wait(const std::string& frames, const std::string& line) {
    int count = 1;
    if (!frames.empty()) {
        const auto [end, error] = std::from_chars(frames.data(), frames.data() + frames.size(), count);
        if (error != std::errc{} || end != frames.data() + frames.size() || count < 1 ||
            count > MAX_WAIT_FRAMES) {
            traceErrorf("control: wait takes a number of frames from 1 to {}: {}", MAX_WAIT_FRAMES, line);
            return;
        }
    }
    start(std::deque<Step>(size_t(count), Step{}), line);
}

void ControlCommands::shot(const std::string& file, const std::string& line) {
    std::string error;
    if (file.empty()) {
        traceError("control: shot takes a file");
    } else if (!_hooks.snapshot) {
        traceError("control: this stage cannot be saved");
    } else if (!ImageCodec::savePng(_hooks.snapshot(), file, &error)) {
        traceErrorf("control: cannot save {}: {}", file, error);
    } else {
        tracef("control: done {}", line);
    }
}

// The first step is taken at once, the rest one a frame.
void ControlCommands::start(std::deque<Step> steps, const std::string& line) {
    _steps = std::move(steps);
    _touching = true;
    _touchCommand = line;
    takeStep();
}

void ControlCommands::takeStep() {
    if (_steps.empty()) return;
    const Step step = _steps.front();
    _steps.pop_front();
    if (!step.phase) return;
    switch (*step.phase) {
        case TouchPhase::BEGAN:
            _touches.mouseDown(step.at.x, step.at.y);
            break;
        case TouchPhase::ENDED:
            _touches.mouseUp(step.at.x, step.at.y);
            break;
        default:
            _touches.mouseMove(step.at.x, step.at.y);
            break;
    }
}

}  // namespace rt
