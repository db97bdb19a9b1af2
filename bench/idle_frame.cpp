// A frame of the whole client on its login screen, nothing on the stage
// changing: headless at 1136 x 640 on the sample app folder. Its anchor in the
// same run is the same frame with the stage drawn in full, as every frame was
// drawn before idle frames were skipped; `ratio_to_full` is the idle frame's
// time over the full one's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "Instructions.h"
#include "SampleApp.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "game/Game.h"
#include "game/GameData.h"
#include "game/GameShutdown.h"
#include "game/SarnholtGame.h"
#include "runtime/app/App.h"
#include "runtime/app/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/ext/DesktopExtensions.h"
#include "runtime/io/AppFolders.h"

namespace {

namespace fs = std::filesystem;

constexpr double FRAME = 1.0 / 60;

// The client started on the sample app folder and brought to its login screen.
class LoginScreen {
public:
    LoginScreen()
        : _documents(fs::temp_directory_path() / ("sarnholt_bench_idle_" + std::to_string(getpid()))) {
        rt::setConsoleLogging(false);
        fs::path app = bench::sampleAppDir();
        rt::AppFolders::getInstance().setAppFolder(app);
        rt::AppFolders::getInstance().setDocumentsFolder(_documents);
        game::GameData::loadSettings(app / game::GameData::SETTINGS_FILE);
        // The login screen waits for the publisher SDK's "init", which the desktop's stand-ins answer.
        rt::DesktopExtensions::install({.publisherLoginData = game::GameData::settings().loginData});
        _app = std::make_unique<rt::App>(rt::AppOptions{.width = 1136, .height = 640, .headless = true});
        _main = std::make_shared<game::SarnholtGame>(*_app);
        _app->stage().addChild(_main);
        // Files load on a worker thread: frames go on until the screen shows, for at most a minute.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!shown() && std::chrono::steady_clock::now() < deadline) _app->advanceFrame(FRAME);
        // The screen's entrance settles first.
        for (int i = 0; i < 300; ++i) _app->advanceFrame(FRAME);
    }
    ~LoginScreen() {
        _app->stage().removeChildren();
        _main.reset();
        // A repetition starts the client again.
        game::GameShutdown::releaseForNewStart();
        engine::StageConstants::resetForTests();
        engine::Pools::resetForTests();
        _app.reset();
        std::error_code ignored;
        fs::remove_all(_documents, ignored);
    }
    LoginScreen(const LoginScreen&) = delete;
    LoginScreen& operator=(const LoginScreen&) = delete;

    bool shown() const { return _main->game() && _main->game()->loginShows() > 0; }
    void idleFrame() { _app->advanceFrame(FRAME); }
    // The same frame drawn in full: any change on the stage draws it.
    void fullFrame() {
        _app->stage().setColor(_app->stage().color());
        _app->advanceFrame(FRAME);
    }

private:
    fs::path _documents;
    std::unique_ptr<rt::App> _app;
    std::shared_ptr<game::SarnholtGame> _main;
};

double secondsOf(void (LoginScreen::*frame)(), LoginScreen& screen) {
    auto start = std::chrono::steady_clock::now();
    (screen.*frame)();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The benchmark's time is the idle frame; the full one is timed beside it,
// alternating, so that a busy machine slows both alike.
void BM_LoginIdleFrame(benchmark::State& state) {
    LoginScreen screen;
    if (!screen.shown()) {
        state.SkipWithError("the login screen was not shown");
        return;
    }
    double idle = 0, full = 0;
    for (auto _ : state) {
        double seconds = secondsOf(&LoginScreen::idleFrame, screen);
        state.SetIterationTime(seconds);
        idle += seconds;
        full += secondsOf(&LoginScreen::fullFrame, screen);
    }
    {
        bench::InstructionPhase phase("idle frame");
        for (int i = 0; i < 10; ++i) screen.idleFrame();
    }
    {
        bench::InstructionPhase phase("full frame");
        for (int i = 0; i < 10; ++i) screen.fullFrame();
    }
    double frames = double(state.iterations());
    state.counters["idle_ms"] = idle / frames * 1000;
    state.counters["full_ms"] = full / frames * 1000;
    state.counters["ratio_to_full"] = idle / full;
}
// A fixed count of frames a run; each repetition starts the client afresh.
BENCHMARK(BM_LoginIdleFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
