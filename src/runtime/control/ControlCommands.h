#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "runtime/control/Finger.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"
#include "runtime/input/TouchPhase.h"
#include "runtime/render/Texture.h"

namespace rt {

class Stage;
class TouchProcessor;

// What the commands need of the app beyond its stage and touches.
struct ControlHooks {
    // The stage drawn as the next frame would show it.
    std::function<PixelData()> snapshot;
    // Ends the app.
    std::function<void()> quit;
    // Hands a command's answer ("control: done ..." or "[ERROR] control: ...")
    // to its driver, whatever the log level: the log keeps the answers at
    // debug level. Without it a refusal is an error line of the log.
    std::function<void(const std::string&)> answer;
};

// The commands that drive the client from a test or a script, one a line,
// carried out on the stage's frames as a player's finger would:
//   tap X Y         a press and release at a point of the stage (stage units)
//   press NAME      the same at the centre of the top-most shown object of
//                   that name, so that a driver need not know where a button
//                   lies at this screen size
//   drag X1 Y1 X2 Y2 [MS]  a finger goes down at the first point, moves to
//                   the second over MS milliseconds (300 unless told), rests
//                   and lifts, so that the map and the city scroll by the
//                   distance; one under 10 stage units is a tap
//   press-and-drag NAME DX DY  the same from the centre of a named object, by DX DY
//   find NAME       where such an object is shown and whether a finger reaches it
//   names           the names a press can take now: of the shown objects a
//                   finger reaches, top-most first, on one line after "names: "
//   texts [NAME]    what an eye reads: the texts of the shown text fields on
//                   the stage, within the top-most shown object of that name
//                   when one is given, in drawing order, each in JSON quotes,
//                   on one line after "texts: " (or "texts NAME: ")
//   wait [FRAMES]   lets frames pass (1 unless told) without a touch
//   type TEXT       types the text (UTF-8) into the text input that has the
//                   focus, as a keyboard would: press the input first
//   clipboard       what the client last put on the clipboard, on the line
//                   after "clipboard: "
//   publisher-logout  the player leaves the publisher account, as in the SDK's own window
//   shot FILE       saves the stage as a PNG picture
//   quit
// A press is refused when a finger could not make it (see `Finger`): the
// object's centre off the stage, the object hidden, or covered there by
// another view. Each command is answered "control: done <command>" once
// carried out (a touch once its release has been handled), through the
// answer hook and in the log at debug level, or refused with an
// "[ERROR] control: " answer saying why.
// One touch at a time: the commands after it wait until it is done.
class ControlCommands {
public:
    static constexpr int MAX_WAIT_FRAMES = 6000;
    static constexpr double DEFAULT_DRAG_MS = 300;
    static constexpr double MAX_DRAG_MS = 10000;
    // A finger that moves less than this between going down and lifting taps.
    static constexpr double TAP_DISTANCE = 10;
    // The frames a dragging finger rests before it lifts: long enough for a
    // scroll to see it stopped and throw nothing.
    static constexpr int REST_FRAMES = 6;
    static constexpr double FRAMES_PER_SECOND = 60;

    ControlCommands(Stage& stage, TouchProcessor& touches, ControlHooks hooks);
    ~ControlCommands();
    ControlCommands(const ControlCommands&) = delete;
    ControlCommands& operator=(const ControlCommands&) = delete;

    // Queues a line; it runs on the next frame that no touch is under way.
    void queue(std::string line);
    // Nothing queued and no touch under way.
    bool idle() const { return _lines.empty() && !busy(); }
    // Every command taken, as its word and what follows it ("drag X1 Y1 X2 Y2 [MS]").
    static std::vector<std::string> usages();

private:
    struct Command;
    static const std::vector<Command>& commands();

    // One frame of a touch: a change of the finger, or none (it rests).
    struct Step {
        std::optional<TouchPhase> phase;
        Point at;
    };

    void onFrame();
    void run(const std::string& line);
    void done(const std::string& answer);
    void refuse(const std::string& why);
    template <typename... Args>
    void refusef(fmt::format_string<Args...> format, Args&&... args) {
        refuse(fmt::format(format, std::forward<Args>(args)...));
    }
    void tap(const Point& at, const std::string& line);
    void press(const std::string& name, const std::string& line);
    void drag(const Point& from, const Point& to, double ms, const std::string& line);
    void pressAndDrag(const std::string& rest, const std::string& line);
    void type(const std::string& text, const std::string& line);
    void find(const std::string& name, const std::string& line);
    void names(const std::string& line);
    void texts(const std::string& name, const std::string& line);
    // The object a press of that name takes; nothing, with the refusal logged, when none can.
    std::optional<Finger::Target> pressable(const std::string& name);
    void refuseNotShown(const std::string& name, const std::optional<Finger::Target>& target);
    void wait(const std::string& frames, const std::string& line);
    void shot(const std::string& file, const std::string& line);
    void start(std::deque<Step> steps, const std::string& line);
    void takeStep();
    bool busy() const { return _touching; }

    Stage& _stage;
    TouchProcessor& _touches;
    ControlHooks _hooks;
    ScopedListener _frameListener;
    std::deque<std::string> _lines;
    // The touch under way: its steps left, one a frame, and its command.
    std::deque<Step> _steps;
    bool _touching = false;
    std::string _touchCommand;
};

}  // namespace rt
