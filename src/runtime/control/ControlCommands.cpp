/*
 * Drives a stage by text commands, run from the queue at the start of a frame and answered through
 * done or refuse. Commands that take time become a list of steps: start takes the first at once
 * and onFrame takes one more on each later frame, feeding the touch processor. The lines behind
 * such a command wait until its steps have played and its answer is given. The other commands
 * answer within the call that runs them. Each command checks its arguments and target before the
 * first step, so a refused one touches nothing.
 */
#include "runtime/control/ControlCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "runtime/app/Clipboard.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/control/Finger.h"
#include "runtime/controls/Control.h"
#include "runtime/controls/TextInputMethod.h"
#include "runtime/display/EnterFrameEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/ext/DesktopExtensions.h"
#include "runtime/input/TouchProcessor.h"
#include "runtime/render/ImageCodec.h"

namespace rt {

namespace {

// A text as a JSON string; bytes that are not UTF-8 become U+FFFD rather than ending the answer.
std::string jsonQuoted(const std::string& text) {
    // No indentation is asked for and line breaks are escaped, so the result stays on one line;
    // non-ASCII characters are left as they are.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The rest of the line after the command word, without its leading blanks.
std::string restOf(std::istringstream& words) {
    std::string rest;
    // When nothing follows the word, getline fails and the rest stays empty, which callers take as
    // a missing argument. Blanks at the end are kept.
    std::getline(words >> std::ws, rest);
    return rest;
}

// The words left, when each is a number.
std::optional<std::vector<double>> numbersOf(std::istringstream& words) {
    // No words at all give an empty list, not nullopt, so callers check the count as well.
    std::vector<double> numbers;
    for (std::string word; words >> word;) {
        double n = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
        // The number must use up the whole word: "12px" stops after 12 and is refused. from_chars
        // also accepts "inf" and "nan", which the last test turns away.
        if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(n))
            return std::nullopt;
        numbers.push_back(n);
    }
    return numbers;
}

// A disabled button is reached but ignores the press: a locked request's buttons stand so.
bool refusesPresses(const DisplayObject& object) {
    // An object that is neither kind of control counts as taking presses.
    if (const auto* button = dynamic_cast<const PackButton*>(&object)) return !button->enabled();
    if (const auto* control = dynamic_cast<const Control*>(&object)) return !control->isEnabled();
    return false;
}

}  // namespace

ControlCommands::ControlCommands(Stage& stage, TouchProcessor& touches, ControlHooks hooks)
    : _stage(stage), _touches(touches), _hooks(std::move(hooks)) {
    // Commands advance only from this listener; while no frames are entered, queued lines stay
    // queued.
    _frameListener = _stage.addEventListener(EnterFrameEvent::ENTER_FRAME, [this](Event&) { onFrame(); });
}

ControlCommands::~ControlCommands() = default;

void ControlCommands::queue(std::string line) {
    // Drops the carriage return of a line ended by CR LF. A line that is then empty is dropped
    // without an answer, while one of blanks only is queued and refused as an unknown command.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) _lines.push_back(std::move(line));
}

void ControlCommands::onFrame() {
    // The touches queued on one frame are handled at the start of the next:
    // a touch is done once its release has been handled, so that the next
    // command sees what it did.
    if (_touching) {
        // A tap queued while idle goes down on frame 1, lifts on frame 2 and is answered on frame
        // 3, where the loop below may already start the next line.
        if (!_steps.empty()) {
            takeStep();
            return;
        }
        _touching = false;
        done("control: done " + _touchCommand);
    }
    while (!busy() && !_lines.empty()) {
        // The line leaves the queue before it runs, so a hook called from the command may queue
        // more lines.
        std::string line = std::move(_lines.front());
        _lines.pop_front();
        run(line);
    }
}

// A command's word, what follows it, and how it runs given the words after it.
struct ControlCommands::Command {
    // The views point at string literals in the table. run is a plain function pointer, so the
    // lambdas there cannot capture and get the object as a parameter.
    std::string_view word;
    std::string_view arguments;
    void (*run)(ControlCommands& commands, std::istringstream& words, const std::string& line);
};

// The one table behind both run and usages: a new row is found by its word and listed with its
// arguments without further changes. It is built on the first call.
const std::vector<ControlCommands::Command>& ControlCommands::commands() {
    using Words = std::istringstream;
    static const std::vector<Command> list = {
        {"names", "", [](ControlCommands& c, Words&, const std::string& line) { c.names(line); }},
        {"texts", "[NAME]",
         [](ControlCommands& c, Words& words, const std::string& line) { c.texts(restOf(words), line); }},
        {"find", "NAME",
         [](ControlCommands& c, Words& words, const std::string& line) { c.find(restOf(words), line); }},
        {"press", "NAME",
         [](ControlCommands& c, Words& words, const std::string& line) { c.press(restOf(words), line); }},
        {"tap", "X Y",
         [](ControlCommands& c, Words& words, const std::string& line) {
             const auto n = numbersOf(words);
             // The count is tested before indexing, since a missing or extra number still parses
             // as a valid list.
             if (!n || n->size() != 2) {
                 c.refusef("control: tap takes X Y: {}", line);
                 return;
             }
             c.tap({(*n)[0], (*n)[1]}, line);
         }},
        {"drag", "X1 Y1 X2 Y2 [MS]",
         [](ControlCommands& c, Words& words, const std::string& line) {
             const auto n = numbersOf(words);
             if (!n || (n->size() != 4 && n->size() != 5)) {
                 c.refusef("control: drag takes X1 Y1 X2 Y2 [MS]: {}", line);
                 return;
             }
             c.drag({(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]}, n->size() == 5 ? (*n)[4] : DEFAULT_DRAG_MS, line);
         }},
        {"press-and-drag", "NAME DX DY",
         [](ControlCommands& c, Words& words, const std::string& line) {
             // Passes the text on unsplit, because only pressAndDrag knows where a name with
             // blanks ends.
             c.pressAndDrag(restOf(words), line);
         }},
        {"wait", "[FRAMES]",
         [](ControlCommands& c, Words& words, const std::string& line) { c.wait(restOf(words), line); }},
        {"type", "TEXT",
         [](ControlCommands& c, Words& words, const std::string& line) { c.type(restOf(words), line); }},
        {"clipboard", "",
         [](ControlCommands& c, Words&, const std::string&) {
             c.done(fmt::format("control: done clipboard: {}", Clipboard::recorded()));
         }},
        {"shot", "FILE",
         [](ControlCommands& c, Words& words, const std::string& line) { c.shot(restOf(words), line); }},
        {"publisher-logout", "",
         [](ControlCommands& c, Words&, const std::string& line) {
             DesktopExtensions::publisherLogout();
             c.done("control: done " + line);
         }},
        {"quit", "",
         [](ControlCommands& c, Words&, const std::string& line) {
             // Answered before the hook is called, so that the driver gets the answer even if the
             // hook ends the run.
             c.done("control: done " + line);
             if (c._hooks.quit) c._hooks.quit();
         }},
    };
    return list;
}

std::vector<std::string> ControlCommands::usages() {
    std::vector<std::string> usages;
    // Kept in table order: "tap" is listed as "tap X Y" and "names" as the bare word.
    for (const Command& command : commands())
        usages.push_back(command.arguments.empty() ? std::string(command.word)
                                                   : fmt::format("{} {}", command.word, command.arguments));
    return usages;
}

void ControlCommands::run(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    // Taking the word off the stream leaves only the arguments for the handler. The full line goes
    // along too, for use in answers.
    words >> word;
    const auto& list = commands();
    const auto command =
        std::find_if(list.begin(), list.end(), [&](const Command& c) { return c.word == word; });
    if (command == list.end()) {
        refusef("control: unknown command: {}", line);
        return;
    }
    command->run(*this, words, line);
}

// Answers at debug level in the log: a driven run's log is about the game, not the driver's steps.
void ControlCommands::done(const std::string& answer) {
    traceDebug(answer);
    if (_hooks.answer) _hooks.answer(answer);
}

// A refusal is the driver's answer, one for each command (the log folds an error repeated in a
// row), and kept at debug level as the other answers; without a driver to answer it is an error.
void ControlCommands::refuse(const std::string& why) {
    // Without an answer hook the log is the only place where the refusal can be seen.
    if (!_hooks.answer) {
        traceError(why);
        return;
    }
    traceDebug(why);
    _hooks.answer("[ERROR] " + why);
}

void ControlCommands::tap(const Point& at, const std::string& line) {
    // An empty refusal means that a finger can reach the point.
    if (std::string refusal = Finger(_stage).refusalAt(at); !refusal.empty()) {
        refusef("control: cannot {}: {}", line, refusal);
        return;
    }
    // Press and release are separate steps, so the release comes one frame after the press.
    start({{TouchPhase::BEGAN, at}, {TouchPhase::ENDED, at}}, line);
}

// A finger goes down, moves in equal steps one a frame, rests a few frames
// so that what it scrolls stays where it was left rather than being thrown,
// and lifts. A movement shorter than a tap's leeway is a tap.
void ControlCommands::drag(const Point& from, const Point& to, double ms, const std::string& line) {
    // Written as a negated range so that NaN, which fails both comparisons, would be refused as
    // well.
    if (!(ms >= 0 && ms <= MAX_DRAG_MS)) {
        refusef("control: a drag takes from 0 to {} ms: {}", MAX_DRAG_MS, line);
        return;
    }
    // Both ends must be reachable; the points between them are not checked.
    for (const Point& end : {from, to})
        if (std::string refusal = Finger(_stage).refusalAt(end); !refusal.empty()) {
            refusef("control: cannot {}: {}", line, refusal);
            return;
        }
    const double dx = to.x - from.x, dy = to.y - from.y;
    if (std::hypot(dx, dy) < TAP_DISTANCE) {
        // The finger lifts where it went down, so the small movement is left out altogether.
        start({{TouchPhase::BEGAN, from}, {TouchPhase::ENDED, from}}, line);
        return;
    }
    std::deque<Step> steps{{TouchPhase::BEGAN, from}};
    // At 60 frames a second, 500 ms would make 30 moves. At least one is made even for 0 ms, so
    // the finger still travels to the end before it lifts.
    const int moves = std::max(1, int(std::lround(ms * FRAMES_PER_SECOND / 1000)));
    // Each point is worked out from the start, so rounding does not add up: a dx of 90 in 3 moves
    // gives 30, 60 and 90, the last being the end point.
    for (int i = 1; i <= moves; ++i)
        steps.push_back({TouchPhase::MOVED, {from.x + dx * i / moves, from.y + dy * i / moves}});
    // A step without a phase lets a frame pass without touching anything.
    steps.insert(steps.end(), REST_FRAMES, Step{});
    steps.push_back({TouchPhase::ENDED, to});
    start(std::move(steps), line);
}

void ControlCommands::pressAndDrag(const std::string& rest, const std::string& line) {
    // The name may hold blanks: the distances are the last two words.
    const size_t dyAt = rest.find_last_of(' ');
    // For "OK button 0 -40" the last blank is at 11 and the one before it at 9, which gives the
    // name "OK button" and the distances "0 -40". A blank at 0 is ruled out first, because dyAt -
    // 1 would wrap round and search the whole text again.
    const size_t dxAt =
        dyAt == std::string::npos || dyAt == 0 ? std::string::npos : rest.find_last_of(' ', dyAt - 1);
    std::string name;
    std::optional<std::vector<double>> d;
    if (dxAt != std::string::npos) {
        name = rest.substr(0, dxAt);
        std::istringstream distances(rest.substr(dxAt + 1));
        d = numbersOf(distances);
    }
    // Fewer than two blanks leave the name empty, so that case is refused here too.
    if (name.empty() || !d || d->size() != 2) {
        refusef("control: press-and-drag takes NAME DX DY: {}", line);
        return;
    }
    // pressable has already answered when it returns nothing, so there is no else. drag then
    // checks the end point itself.
    if (const auto target = pressable(name))
        drag(target->centre, {target->centre.x + (*d)[0], target->centre.y + (*d)[1]}, DEFAULT_DRAG_MS, line);
}

void ControlCommands::press(const std::string& name, const std::string& line) {
    if (const auto target = pressable(name))
        start({{TouchPhase::BEGAN, target->centre}, {TouchPhase::ENDED, target->centre}}, line);
}

// Finds what a press should hit, or sends the refusal itself and returns nothing; callers must not
// answer a second time. A hidden target is refused as not shown, while one that is shown but out
// of reach is refused with the reason.
std::optional<Finger::Target> ControlCommands::pressable(const std::string& name) {
    auto target = Finger(_stage).locate(name);
    if (!target || target->hidden) {
        refuseNotShown(name, target);
        return std::nullopt;
    }
    if (!target->reachable()) {
        refusef("control: cannot press \"{}\": {}", name, target->refusal);
        return std::nullopt;
    }
    return target;
}

// Typed as the keyboard would: into the input a press has focused, through its limits and filters.
void ControlCommands::type(const std::string& text, const std::string& line) {
    if (text.empty()) {
        refusef("control: type takes TEXT: {}", line);
        return;
    }
    // Checked first, so that the command is not reported as done when there is no input to receive
    // the text.
    if (!TextInputMethod::focusedInput()) {
        refusef("control: cannot {}: no text input has the focus", line);
        return;
    }
    TextInputMethod::commitText(text);
    done("control: done " + line);
}

void ControlCommands::find(const std::string& name, const std::string& line) {
    const auto target = Finger(_stage).locate(name);
    if (!target || target->hidden) {
        refuseNotShown(name, target);
    } else {
        const Rectangle& b = target->bounds;
        // The numbers are x, y, width and height, as in "control: done find OK at 10.5 20.5 80.5
        // 30.5 reachable, disabled". An unreachable target is still a successful find, with the
        // reason in the answer.
        done(fmt::format("control: done {} at {} {} {} {} {}{}", line, b.x, b.y, b.width, b.height,
                         target->reachable() ? "reachable" : "unreachable: " + target->refusal,
                         refusesPresses(*target->object) ? ", disabled" : ""));
    }
}

void ControlCommands::names(const std::string& line) {
    // The whole line is compared, so anything beyond the bare word is refused, blanks included.
    if (line != "names") {
        refusef("control: names takes nothing: {}", line);
        return;
    }
    done(fmt::format("control: done names: {}", fmt::join(Finger(_stage).reachableNames(), ", ")));
}

void ControlCommands::texts(const std::string& name, const std::string& line) {
    const DisplayObject* root = nullptr;
    if (!name.empty()) {
        // A name narrows the answer to one object; unlike a press, this asks only that it is
        // shown, not that it can be reached.
        const auto target = Finger(_stage).locate(name);
        if (!target || target->hidden) {
            refuseNotShown(name, target);
            return;
        }
        root = target->object;
    }
    std::vector<std::string> quoted;
    // Texts may hold commas and line breaks; quoting them keeps the joined list on one line and
    // lets it be split again.
    for (const std::string& text : Finger(_stage).shownTexts(root)) quoted.push_back(jsonQuoted(text));
    done(fmt::format("control: done {}: {}", line, fmt::join(quoted, ", ")));
}

void ControlCommands::refuseNotShown(const std::string& name, const std::optional<Finger::Target>& target) {
    // An empty target means that nothing has the name; otherwise the object exists and the answer
    // adds that it is hidden.
    refusef("control: nothing named \"{}\" is shown{}", name, target ? ": it is hidden" : "");
}

void ControlCommands::wait(const std::string& frames, const std::string& line) {
    int count = 1;
    if (!frames.empty()) {
        // The number must fill the whole argument, so "3 4" and "2.5" are refused; one too large
        // for an int comes back as an error.
        const auto [end, error] = std::from_chars(frames.data(), frames.data() + frames.size(), count);
        if (error != std::errc{} || end != frames.data() + frames.size() || count < 1 ||
            count > MAX_WAIT_FRAMES) {
            refusef("control: wait takes a number of frames from 1 to {}: {}", MAX_WAIT_FRAMES, line);
            return;
        }
    }
    // Uses the touch steps without any touch. The first counts for the current frame, so "wait 3"
    // is answered three frames from now, before the next line runs.
    start(std::deque<Step>(size_t(count), Step{}), line);
}

void ControlCommands::shot(const std::string& file, const std::string& line) {
    std::string error;
    if (file.empty()) {
        refuse("control: shot takes a file");
    } else if (!_hooks.snapshot) {
        // Tested before the branch below calls the hook, since calling an empty std::function
        // throws.
        refuse("control: this stage cannot be saved");
    } else if (!ImageCodec::savePng(_hooks.snapshot(), file, &error)) {
        refusef("control: cannot save {}: {}", file, error);
    } else {
        done("control: done " + line);
    }
}

// The first step is taken at once, the rest one a frame.
void ControlCommands::start(std::deque<Step> steps, const std::string& line) {
    // Replaces whatever steps there were, so it may only be called when no earlier command is
    // still playing; onFrame sees to that. The line is kept because the answer is given on a later
    // frame.
    _steps = std::move(steps);
    _touching = true;
    _touchCommand = line;
    takeStep();
}

void ControlCommands::takeStep() {
    if (_steps.empty()) return;
    // Copied, because pop_front destroys the element.
    const Step step = _steps.front();
    _steps.pop_front();
    // A resting or waiting step has used up its frame by being taken.
    if (!step.phase) return;
    switch (*step.phase) {
        case TouchPhase::BEGAN:
            _touches.mouseDown(step.at.x, step.at.y);
            break;
        case TouchPhase::ENDED:
            _touches.mouseUp(step.at.x, step.at.y);
            break;
        // Of the phases queued here, only MOVED arrives at this branch.
        default:
            _touches.mouseMove(step.at.x, step.at.y);
            break;
    }
}

}  // namespace rt
