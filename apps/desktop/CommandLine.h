#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The desktop client's command line.
struct CommandLine {
    int width = 1136;
    int height = 640;
    bool headless = false;
    int64_t frames = 0;  // 0: until the window closes
    std::string screenshot;
    std::string appDir;
    bool help = false;

    // Nothing (with the reason in `error`) for unknown options or bad values.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();
};
