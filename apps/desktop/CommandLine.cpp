#include "CommandLine.h"

#include <charconv>

namespace {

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
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--width") {
            if (!number(16, 16384, n)) return std::nullopt;
            line.width = int(n);
        } else if (arg == "--height") {
            if (!number(16, 16384, n)) return std::nullopt;
            line.height = int(n);
        } else if (arg == "--frames") {
            if (!number(1, INT64_MAX, n)) return std::nullopt;
            line.frames = n;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.screenshot = *v;
        } else if (arg == "--app-dir") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.appDir = *v;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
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
           "  --app-dir DIR      the app folder the client reads its files from\n"
           "  --help             this text\n";
}
