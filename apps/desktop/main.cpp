#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ControlInput.h"
#include "game/GameData.h"
#include "game/GameShutdown.h"
#include "game/SarnholtGame.h"
#include "runtime/app/App.h"
#include "runtime/app/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/ext/DesktopExtensions.h"
#include "runtime/io/AppFolders.h"
#include "runtime/render/ImageCodec.h"

namespace {

bool saveShot(rt::App& app, const std::string& file) {
    std::string error;
    if (!rt::ImageCodec::savePng(app.snapshot(), file, &error)) {
        rt::traceErrorf("cannot save the screenshot {}: {}", file, error);
        return false;
    }
    rt::tracef("screenshot saved to {}", file);
    return true;
}

// Headless frames of 1/60 s, with the pictures asked for on the way. Without
// --frames the run ends after the last picture, unless the control input
// drives it (it ends with "quit" or the end of its input). A driven run waits
// between frames as the paced loop does, so that its game time keeps to the
// wall time the driver and the servers count in (times its clock rate, which
// the servers of a test then count in too); only an undriven run steps as fast
// as it can.
int runHeadless(rt::App& app, const CommandLine& line, bool& shotsSaved) {
    if (line.shots.empty() && !line.control) return app.run(line.frames);
    int64_t last = line.frames;
    if (last == 0 && !line.control)
        for (const CommandLine::Shot& shot : line.shots) last = std::max(last, shot.frame);
    while ((last == 0 || app.frameCount() < last) && !app.exitRequested()) {
        if (line.control)
            app.advancePacedFrame(1.0 / rt::App::FRAME_RATE, 1.0 / (rt::App::FRAME_RATE * line.clockRate));
        else
            app.advanceFrame(1.0 / rt::App::FRAME_RATE);
        for (const CommandLine::Shot& shot : line.shots)
            if (shot.frame == app.frameCount() && !saveShot(app, shot.file)) shotsSaved = false;
    }
    return app.exitCode();
}

// The game's display tree and every holder of views, textures and sockets go
// here, in order, while the app runs: none is left for the process's statics.
void releaseServices(rt::App& app) {
    game::GameShutdown::run(app.stage());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto line = CommandLine::parse(args, error);
    if (!line) {
        std::fprintf(stderr, "sarnholt: %s\n%s", error.c_str(), CommandLine::usage().c_str());
        return 2;
    }
    if (line->help) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    }
    try {
        if (!line->appDir.empty()) rt::AppFolders::getInstance().setAppFolder(line->appDir);
        std::filesystem::path settings =
            line->settings.empty() ? rt::AppFolders::getInstance().appFolder() / game::GameData::SETTINGS_FILE
                                   : std::filesystem::path(line->settings);
        game::GameData::loadSettings(settings);
        for (const std::string& set : line->sets)
            if (auto reason = game::GameData::setAssignment(set)) {
                std::fprintf(stderr, "sarnholt: --set: %s\n", reason->c_str());
                return 2;
            }
        rt::setLogLevel(rt::logLevelNamed(game::GameData::settings().logLevel).value_or(rt::LogLevel::INFO));

        // The desktop's stand-ins of the native SDKs; the publisher's signs in with the configured answer.
        rt::DesktopExtensions::install({.publisherLoginData = game::GameData::settings().loginData});

        rt::AppOptions options;
        options.width = line->width;
        options.height = line->height;
        options.headless = line->headless;
        rt::App app(options);
        app.stage().setColor(0x000000);
        app.stage().addChild(std::make_shared<game::SarnholtGame>(app));
        std::unique_ptr<ControlInput> control;
        if (line->control) control = std::make_unique<ControlInput>(app);
        bool shotsSaved = true;
        int code = line->headless ? runHeadless(app, *line, shotsSaved) : app.run(line->frames);
        if (!line->screenshot.empty() && !saveShot(app, line->screenshot)) shotsSaved = false;
        releaseServices(app);
        if (!shotsSaved) return code ? code : 1;
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sarnholt: %s\n", e.what());
        if (!line->headless) std::fputs("sarnholt: without a display, run with --headless\n", stderr);
        return 1;
    }
}
