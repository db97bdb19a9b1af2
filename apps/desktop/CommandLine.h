#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The desktop client's command line.
struct CommandLine {
    // A picture of the stage after a given frame (headless runs).
    struct Shot {
        int64_t frame = 0;
        std::string file;
    };

    int width = 1136;
    int height = 640;
    bool headless = false;
    int64_t frames = 0;  // 0: until the window closes
    std::string screenshot;
    std::vector<Shot> shots;
    std::string appDir;
    // The settings file; empty: the app folder's settings.json.
    std::string settings;
    // KEY=VALUE overrides of the settings, in order.
    std::vector<std::string> sets;
    // Commands on standard input drive the client (see ControlInput).
    bool control = false;
    // Frames of a driven run come this many times as often (each still 1/60 s
    // of game time): the game runs that many times as fast as the wall clock
    // while the frames keep up, so that a driver (the end-to-end roads) pays
    // for the frames it needs, not for the wall time they would take.
    int clockRate = 1;
    bool help = false;

    // Nothing (with the reason in `error`) for unknown options or bad values.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();
};
