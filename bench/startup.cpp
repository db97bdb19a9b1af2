// The client's start to its login screen, headless at 1136 x 640 on the
// sample app folder without the splash, frames unpaced: from the app's
// creation to the frame that shows the screen. Its anchor in the same run is
// a bare SDL program doing what any SDL client does before its first frame:
// the same headless renderer, the same UI font opened and one line of it
// drawn and shown. `ratio_to_bare` is the client's time over the bare one's.
//
// The bare program prints "the bare SDL frame is shown" once its frame is
// shown: run alone (--benchmark_filter=BM_BareSdl) this program is the
// whole-process anchor of bench/startup.sh, timed to that line as the client
// is timed to "the login screen is shown", and of bench/instructions.sh,
// counted to the end of `bareSdl` as the client is counted to the end of
// `LoginMain::initialize` (both from the process's start, library loading
// included).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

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
#include "runtime/text/FontManager.h"

namespace {

namespace fs = std::filesystem;

constexpr double FRAME = 1.0 / 60;
constexpr int WIDTH = 1136;
constexpr int HEIGHT = 640;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// SDL started, one line of the UI font drawn into a headless frame and shown, SDL stopped.
void bareSdl() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    TTF_Font* font = TTF_OpenFont(rt::FontManager::DEFAULT_FONT_PATH, 24);
    if (!renderer || !font) throw std::runtime_error("the bare SDL program cannot start");
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Sarnholt 开始游戏", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (text) {
        SDL_Rect where{100, 100, line->w, line->h};
        SDL_RenderCopy(renderer, text, nullptr, &where);
    }
    SDL_RenderPresent(renderer);
    std::puts("the bare SDL frame is shown");
    std::fflush(stdout);
    if (text) SDL_DestroyTexture(text);
    if (line) SDL_FreeSurface(line);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// The client from its creation to the frame that shows the login screen;
// false when the screen did not show within a minute.
bool startToLogin() {
    fs::path documents = fs::temp_directory_path() / ("sarnholt_bench_startup_" + std::to_string(getpid()));
    rt::setConsoleLogging(false);
    fs::path app = bench::sampleAppDir();
    rt::AppFolders::getInstance().setAppFolder(app);
    rt::AppFolders::getInstance().setDocumentsFolder(documents);
    game::GameData::loadSettings(app / game::GameData::SETTINGS_FILE);
    if (auto refused = game::GameData::setAssignment("splash=false")) throw std::runtime_error(*refused);
    rt::DesktopExtensions::install({.publisherLoginData = game::GameData::settings().loginData});
    bool shown = false;
    {
        rt::App client(rt::AppOptions{.width = WIDTH, .height = HEIGHT, .headless = true});
        auto main = std::make_shared<game::SarnholtGame>(client);
        client.stage().addChild(main);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!shown && std::chrono::steady_clock::now() < deadline) {
            client.advanceFrame(FRAME);
            shown = main->game() && main->game()->loginShows() > 0;
        }
        client.stage().removeChildren();
        main.reset();
        game::GameShutdown::releaseForNewStart();
        engine::StageConstants::resetForTests();
        engine::Pools::resetForTests();
    }
    std::error_code ignored;
    fs::remove_all(documents, ignored);
    return shown;
}

void BM_BareSdl(benchmark::State& state) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bareSdl();
        state.SetIterationTime(secondsSince(start));
    }
}
// Once: a process starts once.
BENCHMARK(BM_BareSdl)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The client once, then the bare program again beside it, so that both ran
// in the same process under the same load.
void BM_StartToLogin(benchmark::State& state) {
    double client = 0, bare = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bool shown = false;
        shown = startToLogin();
        client = secondsSince(start);
        state.SetIterationTime(client);
        if (!shown) state.SkipWithError("the login screen was not shown");
        start = std::chrono::steady_clock::now();
        bareSdl();
        bare = secondsSince(start);
    }
    state.counters["client_ms"] = client * 1000;
    state.counters["bare_ms"] = bare * 1000;
    state.counters["ratio_to_bare"] = client / bare;
}
BENCHMARK(BM_StartToLogin)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
