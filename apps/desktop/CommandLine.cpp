/*
 * Turns the argument list into a CommandLine in one pass from left to right, then checks the
 * options against each other. Inside the pass, two small lambdas fetch an option's value and
 * range-check a number. They write the reason for a failure into `error`, and the branch that
 * called them only has to return nothing. A later single-value option replaces an earlier one,
 * while --screenshot-at and --set add to lists that keep the order given.
 */
#include "CommandLine.h"

#include <charconv>

#include "runtime/app/Log.h"

namespace {

// Accepts only text that is a number from its first character to its last: from_chars skips no
// leading blanks and takes no plus sign, and the end check refuses "12x". Empty text and numbers
// too large for 64 bits come back through `ec`. `out` is written only on success.
bool parseInt(const std::string& text, int64_t min, int64_t max, int64_t& out) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

}  // namespace

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    std::string logLevel;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps `i` past the value it hands out, so the loop does not read that value as an
        // option. Whatever follows is taken, even if it starts with dashes: "--screenshot
        // --headless" names a file called "--headless".
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        auto number = [&](int64_t min, int64_t max, int64_t& out) {
            const std::string* v = value();
            if (!v) return false;
            if (!parseInt(*v, min, max, out)) {
                error =
                    arg + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max);
                return false;
            }
            return true;
        };
        int64_t n = 0;
        // Help does not end the pass: an unknown option after it, or a failed check below, still
        // gives an error instead of the help.
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--control") {
            line.control = true;
        } else if (arg == "--clock-rate") {
            if (!number(1, 60, n)) return std::nullopt;
            // The range check before the cast keeps the value well inside an int; the same holds
            // for width and height.
            line.clockRate = int(n);
        } else if (arg == "--width") {
            if (!number(16, 16384, n)) return std::nullopt;
            line.width = int(n);
        } else if (arg == "--height") {
            if (!number(16, 16384, n)) return std::nullopt;
            line.height = int(n);
        } else if (arg == "--frames") {
            // Zero is refused here because a `frames` of 0 stands for no limit, which is had by
            // leaving the option out.
            if (!number(1, INT64_MAX, n)) return std::nullopt;
            line.frames = n;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.screenshot = *v;
        } else if (arg == "--screenshot-at") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            size_t colon = v->find(':');
            int64_t frame = 0;
            // The first colon splits the value, so "30:a:b.png" is frame 30 and file "a:b.png".
            // The test for a missing colon has to come first, since npos + 1 wraps to 0. "30:"
            // fails for its empty file and ":a.png" for its empty frame.
            if (colon == std::string::npos || colon + 1 == v->size() ||
                !parseInt(v->substr(0, colon), 1, INT64_MAX, frame)) {
                error = arg + " takes FRAME:FILE with a frame from 1";
                return std::nullopt;
            }
            line.shots.push_back({frame, v->substr(colon + 1)});
        } else if (arg == "--app-dir") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.appDir = *v;
        } else if (arg == "--settings") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.settings = *v;
        } else if (arg == "--log-level") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!rt::logLevelNamed(*v)) {
                error = arg + " takes error, warn, info or debug";
                return std::nullopt;
            }
            // The setting of that name, given last so that it wins over a --set of it.
            logLevel = *v;
        } else if (arg == "--set") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // An empty value has no '=' and stops at the first test, so front() is never called on
            // an empty string. "KEY=" passes, as do further '=' signs in the value.
            if (v->find('=') == std::string::npos || v->front() == '=') {
                error = arg + " takes KEY=VALUE";
                return std::nullopt;
            }
            line.sets.push_back(*v);
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    if (!logLevel.empty()) line.sets.push_back("logLevel=" + logLevel);
    // The checks between options wait until the whole list is read, so that "--control --headless"
    // works in either order.
    if (line.control && !line.headless) {
        error = "--control needs --headless";
        return std::nullopt;
    }
    // Compares with the default, so an explicit "--clock-rate 1" passes without --control.
    if (line.clockRate != 1 && !line.control) {
        error = "--clock-rate needs --control";
        return std::nullopt;
    }
    if (!line.shots.empty() && !line.headless) {
        error = "--screenshot-at needs --headless";
        return std::nullopt;
    }
    // With --frames 100, a picture at frame 100 is accepted and one at 101 refused, as the run
    // would end before reaching it.
    for (const Shot& shot : line.shots)
        if (line.frames > 0 && shot.frame > line.frames) {
            error = "--screenshot-at " + std::to_string(shot.frame) + " lies beyond --frames";
            return std::nullopt;
        }
    return line;
}

std::string CommandLine::usage() {
    return "usage: sarnholt [options]\n"
           "  --width N          window width in pixels (default 1136)\n"
           "  --height N         window height in pixels (default 640)\n"
           "  --headless         no window: draw offscreen (needs no display)\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  save the last frame as a PNG picture\n"
           "  --screenshot-at N:FILE  with --headless, save the stage after frame N as PNG\n"
           "                     (repeatable)\n"
           "  --control          with --headless, read control commands from standard\n"
           "                     input, one a line, made as a finger would (README.md):\n"
           "                     tap X Y, press NAME, press-and-drag NAME DX DY,\n"
           "                     drag X1 Y1 X2 Y2 [MS], find NAME, names, wait [FRAMES],\n"
           "                     shot FILE, publisher-logout, quit (the end of the input quits)\n"
           "  --clock-rate N     with --control, frames come N times as often (1 to 60;\n"
           "                     default 1), each 1/60 s of game time: the game runs up to\n"
           "                     N times as fast as the wall clock\n"
           "  --app-dir DIR      the app folder the client reads its files from\n"
           "  --settings FILE    the build settings (default: settings.json of the app folder)\n"
           "  --log-level LEVEL  error, warn, info (the default: what the player and the\n"
           "                     client did) or debug (also every file unpacked and frame\n"
           "                     sent); the setting logLevel\n"
           "  --set KEY=VALUE    override one build setting (repeatable), e.g.\n"
           "                     --set debug=true --set loginData={\"userName\":\"tester\"}\n"
           "  --help             this text\n";
}
