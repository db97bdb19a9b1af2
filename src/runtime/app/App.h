#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/geom/Point.h"
#include "runtime/render/Texture.h"

struct SDL_Window;
union SDL_Event;

namespace rt {

class Juggler;
class Renderer;
class Stage;
class TouchProcessor;

struct AppOptions {
    // The window's size, or the offscreen target's pixels when headless.
    int width = 1136;
    int height = 640;
    // No window: draws offscreen and needs no display.
    bool headless = false;
    std::string title = "Sarnholt";
    bool allowGpu = true;
};

// The app loop. It owns the window (none when headless), the renderer, the
// stage, the touch processor and the global frame juggler, and runs each
// frame in this order: input and lifecycle events (touches are dispatched
// here), due timers, network and file completions, enter-frame, the frame
// juggler and asset loading, drawing, then the deferred disposals.
class App {
public:
    static constexpr double FRAME_RATE = 60;

    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The app that is running, or nullptr.
    static App* current();

    Stage& stage() { return *_stage; }
    const std::shared_ptr<Stage>& stagePtr() const { return _stage; }
    TouchProcessor& touchProcessor() { return *_touch; }
    Renderer& renderer() { return *_renderer; }
    Juggler& juggler() { return *_juggler; }
    const std::shared_ptr<Juggler>& jugglerPtr() const { return _juggler; }
    bool headless() const { return _window == nullptr; }

    // The logical size views lay out in; the renderer scales it to the
    // window's pixels (and text is drawn at that scale).
    void setStageSize(double width, double height);
    // A point of the window (in SDL's window coordinates) in stage units.
    Point windowToStage(double x, double y) const;

    // One frame with `seconds` of passed time (tests and headless runs).
    void advanceFrame(double seconds);
    // One frame as the paced loop runs it: `seconds` of passed time, then a
    // wait for the rest of `wallSeconds` of wall time (a shorter wall time than
    // game time runs the game faster than the clock on the wall).
    void advancePacedFrame(double seconds = 1.0 / FRAME_RATE, double wallSeconds = 1.0 / FRAME_RATE);
    // Frames at FRAME_RATE until exit is asked or `maxFrames` (0: no limit)
    // frames have run; returns the exit code. Headless frames step
    // 1/FRAME_RATE each, and a headless run with a frame limit does not wait
    // between them.
    int run(int64_t maxFrames = 0);
    void requestExit(int code = 0);
    bool exitRequested() const;
    // The code the app exits with: the native exit's, else the one asked for.
    int exitCode() const;
    int64_t frameCount() const { return _frames; }
    // The frames that drew the stage: a frame in which nothing on the stage
    // changed draws nothing and keeps the picture of the last one drawn.
    int64_t drawnFrameCount() const { return _drawnFrames; }

    // The stage drawn now in full (as the next frame would show it), straight RGBA.
    PixelData snapshot();

    // What the frame polls between timers and enter-frame; by default the
    // network and the file worker. Tests put stand-ins here.
    void setPollStep(std::function<void()> poll) { _poll = std::move(poll); }

private:
    void processEvents();
    void handleEvent(const SDL_Event& event);
    void draw();

    AppOptions _options;
    SDL_Window* _window = nullptr;
    uint32_t _sdlSystems = 0;
    std::unique_ptr<Renderer> _renderer;
    std::shared_ptr<Stage> _stage;
    std::unique_ptr<TouchProcessor> _touch;
    std::shared_ptr<Juggler> _juggler;
    std::function<void()> _poll;
    int64_t _frames = 0;
    int64_t _drawnFrames = 0;
    // The window or the renderer lost or changed the picture: draw the next frame.
    bool _redrawRequired = true;
    bool _exit = false;
    int _exitCode = 0;
};

}  // namespace rt
