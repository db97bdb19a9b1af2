/*
 * Owns the window, renderer, stage, touch input and juggler, and drives them frame by frame. `run`
 * picks the time step and `advanceFrame` passes it from input through clock, timers, stage and
 * juggler to drawing, which is skipped while nothing has changed. Pointer positions from SDL are
 * turned into stage coordinates before the touch processor gets them. The loop ends once an exit
 * has been requested here or through the native application.
 */
#include "runtime/app/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/app/Timer.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/controls/TextInputMethod.h"
#include "runtime/display/Stage.h"
#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/input/KeyCodes.h"
#include "runtime/input/TouchProcessor.h"
#include "runtime/io/FileIo.h"
#include "runtime/net/Network.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/TextField.h"

namespace rt {
namespace {

// Set near the end of the constructor and cleared by the destructor, so it is null between apps.
App* g_current = nullptr;

// Real fingers become touches after the mouse and the simulated second finger.
constexpr int FINGER_ID_BASE = 2;
// A frame that took longer than this (a stall, a debugger) advances the game by this much.
constexpr double MAX_FRAME_TIME = 1.0;

}  // namespace

App::App(AppOptions options) : _options(std::move(options)) {
    if (_options.width <= 0 || _options.height <= 0)
        throw std::invalid_argument("App: window size must be positive");
    if (g_current) throw std::logic_error("App: only one app runs at a time");
    // A headless run needs events but no video. The flags are kept so that the same subsystems are
    // released later.
    _sdlSystems = SDL_INIT_EVENTS | (_options.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(_sdlSystems) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    try {
        if (_options.headless) {
            _renderer = Renderer::createOffscreen(_options.width, _options.height);
        } else {
            // Fingers arrive as finger events; without this SDL would report touches as mouse
            // actions too.
            SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
            _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       _options.width, _options.height,
                                       SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
            if (!_window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
            _renderer = Renderer::createForWindow(_window, _options.allowGpu);
        }
    } catch (...) {
        // A throwing constructor gets no destructor call, so the window and SDL are released here.
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(_sdlSystems);
        throw;
    }
    _stage = std::make_shared<Stage>(_options.width, _options.height);
    _touch = std::make_unique<TouchProcessor>(_stage);
    _juggler = std::make_shared<Juggler>();
    _poll = [] {
        Network::poll();
        FileIo::poll();
        AudioSystem::getInstance().poll();
        ExtensionRegistry::getInstance().poll();
    };
    g_current = this;
    setStageSize(_options.width, _options.height);
    NativeApplication::getInstance().notifyActivate();
}

App::~App() {
    // The counts of floods folded in the last second are not lost with the run.
    flushAllFoldedLines();
    g_current = nullptr;
    // The scale is set on the class, not on a field of this app, so it would otherwise outlast it.
    TextField::setContentScale(1.0);
    // Torn down from user to used: touch input before the stage it was given, the renderer before
    // its window, SDL last.
    _touch.reset();
    if (_stage) _stage->dispose();
    _stage.reset();
    _renderer.reset();
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(_sdlSystems);
}

App* App::current() {
    return g_current;
}

void App::setStageSize(double width, double height) {
    // Written as negations so that NaN, which compares false with 0, is rejected along with zero
    // and negatives.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
        throw std::invalid_argument("App::setStageSize: size must be positive");
    _stage->setStageWidth(width);
    _stage->setStageHeight(height);
    // Device pixels per stage unit, taken from the width: 1600 pixels over a stage 800 wide give
    // 2.
    double scale = _renderer->pixelWidth() / width;
    _renderer->setScale(scale);
    TextField::setContentScale(scale);
    _redrawRequired = true;
}

Point App::windowToStage(double x, double y) const {
    int w = _options.width, h = _options.height;
    if (_window) SDL_GetWindowSize(_window, &w, &h);
    // In a window 400 wide with a stage 800 wide, x = 100 lands at 200. A window size of zero
    // gives 0 instead of a division by zero.
    return {w > 0 ? x * _stage->stageWidth() / w : 0, h > 0 ? y * _stage->stageHeight() / h : 0};
}

void App::processEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

void App::handleEvent(const SDL_Event& event) {
    NativeApplication& native = NativeApplication::getInstance();
    switch (event.type) {
        case SDL_QUIT:
            native.notifyExiting();
            // Only sets a flag: the frame under way still finishes.
            requestExit(0);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            _redrawRequired = true;
            break;
        case SDL_WINDOWEVENT:
            // Shown, exposed, resized, restored: the window may need its picture again.
            _redrawRequired = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED)
                native.notifyActivate();
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                     event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                native.notifyDeactivate();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keysym& key = event.key.keysym;
            bool ctrl = key.mod & KMOD_CTRL, alt = key.mod & KMOD_ALT, shift = key.mod & KMOD_SHIFT;
            KeyboardEvent stageEvent(
                event.type == SDL_KEYDOWN ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP,
                keyCodeFromSdl(key.sym), 0, ctrl, alt, shift);
            _stage->dispatchKeyboardEvent(stageEvent);
            // SDL repeats the down event of a held key, and the repeats are passed on to the stage
            // and here alike.
            if (event.type == SDL_KEYDOWN)
                native.notifyKeyDown(NativeApplication::keyCodeFromDesktop(key.sym));
            break;
        }
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Motion and button events share their layout up to `which`, so this one read serves
            // both.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;  // fingers come as finger events
            bool motion = event.type == SDL_MOUSEMOTION;
            if (!motion && event.button.button != SDL_BUTTON_LEFT) break;
            Point p = motion ? windowToStage(event.motion.x, event.motion.y)
                             : windowToStage(event.button.x, event.button.y);
            if (motion)
                _touch->mouseMove(p.x, p.y);
            else if (event.type == SDL_MOUSEBUTTONDOWN)
                _touch->mouseDown(p.x, p.y);
            else
                _touch->mouseUp(p.x, p.y);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            Point p{event.tfinger.x * _stage->stageWidth(), event.tfinger.y * _stage->stageHeight()};
            TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::BEGAN
                               : event.type == SDL_FINGERUP ? TouchPhase::ENDED
                                                            : TouchPhase::MOVED;
            // Finger 0 becomes touch 2 and finger 5 touch 7, which leaves 0 and 1 to the mouse
            // pair. The mask keeps the sum well within an int.
            _touch->enqueue(FINGER_ID_BASE + int(event.tfinger.fingerId & 0xffff), phase, p.x, p.y);
            break;
        }
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_TEXTEDITING_EXT:
            TextInputMethod::handleSdlEvent(event);
            break;
        default:
            break;
    }
}

void App::advanceFrame(double seconds) {
    // A bad step still runs a whole frame, but no time passes in it.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    seconds = std::min(seconds, MAX_FRAME_TIME);
    // Input comes first so that this frame can react to it. The clock moves before timers, stage
    // and juggler run, so their callbacks come after the time change, and drawing follows the
    // juggler to show where its tweens have got to.
    processEvents();
    _touch->advanceTime(seconds);
    Clock::advance(seconds);
    Timer::fireDue();
    if (_poll) _poll();
    _stage->advanceTime(seconds);
    _juggler->advanceTime(seconds);
    AssetStore::updateAll();
    draw();
    _stage->flushDeferred();
    flushFoldedLines();
    ++_frames;
}

void App::draw() {
    // Nothing on the stage changed: the picture drawn last is the one a full
    // redraw would give, and it stays.
    if (!_redrawRequired && !_stage->requiresRedraw()) return;
    // Cleared before rendering, so a request raised meanwhile holds for the next frame.
    _redrawRequired = false;
    _stage->markDrawn();
    _renderer->renderStage(*_stage);
    _renderer->present();
    ++_drawnFrames;
}

PixelData App::snapshot() {
    // Does not present and leaves the redraw marks alone, so the next frame still decides for
    // itself whether to draw.
    _renderer->renderStage(*_stage);
    return _renderer->readPixels();
}

void App::requestExit(int code) {
    _exit = true;
    _exitCode = code;
}

bool App::exitRequested() const {
    return _exit || NativeApplication::getInstance().exitRequested();
}

void App::advancePacedFrame(double seconds, double wallSeconds) {
    // Taken before the work, so the work counts toward the frame: 5 ms of work in a 16 ms frame
    // leaves 11 ms to wait.
    const auto start = std::chrono::steady_clock::now();
    advanceFrame(seconds);
    // The rest of the frame's time is waited out, so that game time keeps to
    // wall time; the network is answered while it waits.
    const double step = std::isfinite(wallSeconds) && wallSeconds > 0 ? wallSeconds : 0.0;
    Network::waitUntil(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(step)));
}

int App::run(int64_t maxFrames) {
    const double step = 1.0 / FRAME_RATE;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    // A limit of zero or less means no limit. Exit is checked before each frame, so a request made
    // beforehand runs none.
    for (int64_t n = 0; (maxFrames <= 0 || n < maxFrames) && !exitRequested(); ++n) {
        uint64_t now = SDL_GetPerformanceCounter();
        double passed = double(now - last) / double(frequency);
        last = now;
        // A headless run with a limit does not wait and uses equal steps, so the game time it
        // covers depends on the frame count alone.
        if (headless() && maxFrames > 0) {
            advanceFrame(step);
            continue;
        }
        // The first frame has no earlier one to measure, so it takes the nominal step. Later
        // window frames use the measured time: 20,000 ticks at 1,000,000 per second give 0.02 s.
        advancePacedFrame(headless() || n == 0 ? step : passed);
    }
    return exitCode();
}

int App::exitCode() const {
    NativeApplication& native = NativeApplication::getInstance();
    // The native application's code wins when both were asked to exit.
    return native.exitRequested() ? native.exitCode() : _exitCode;
}

}  // namespace rt
