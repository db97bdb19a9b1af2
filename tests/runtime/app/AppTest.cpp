#include "runtime/app/App.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/app/Timer.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyCodes.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/input/TouchProcessor.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/TextField.h"
#include "support/RenderTestSupport.h"

using namespace rt;

namespace {

using Log = std::vector<std::string>;

struct RecordingAnimatable : IAnimatable {
    explicit RecordingAnimatable(Log& log) : log(log) {}
    void advanceTime(double) override { log.push_back("juggler"); }
    Log& log;
};

struct RecordingQuad : Quad {
    explicit RecordingQuad(Log& log) : Quad(200, 100), log(log) {}
    void render(RenderSupport& support, const RenderState& state) override {
        log.push_back("draw");
        Quad::render(support, state);
    }
    void dispose() override {
        if (!isDisposed()) log.push_back("deferred");
        Quad::dispose();
    }
    Log& log;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeApplication::resetForTests();
        Clock::resetForTests();
    }
    void TearDown() override { NativeApplication::resetForTests(); }

    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event mouseButton(uint32_t type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    AppOptions headless{200, 100, true};
};

}  // namespace

TEST_F(AppTest, RunsAFrameInItsOrder) {
    App app(headless);
    Log log;
    auto quad = std::make_shared<RecordingQuad>(log);
    app.stage().addChild(quad);
    quad->addEventListener(TouchEvent::TOUCH, [&](Event&) { log.push_back("input"); });
    app.touchProcessor().mouseDown(10, 10);
    Timer timer(10);
    timer.addEventListener(Timer::TIMER, [&](Event&) { log.push_back("timer"); });
    timer.start();
    app.setPollStep([&] { log.push_back("poll"); });
    app.stage().addEventListener("enterFrame", [&](Event&) { log.push_back("enterFrame"); });
    app.juggler().add(std::make_shared<RecordingAnimatable>(log));
    AssetStore store;
    store.loadQueue(nullptr);
    store.enqueue("/nonexistent/file.img");
    store.loadQueue([&](double) { log.push_back("assets"); });
    app.stage().disposeLater(quad);
    app.advanceFrame(0.016);

    EXPECT_EQ(log, (Log{"input", "timer", "poll", "enterFrame", "juggler", "assets", "draw", "deferred"}));
    EXPECT_EQ(app.frameCount(), 1);
    EXPECT_EQ(getTimer(), 16);
}

TEST_F(AppTest, MapsWindowInputToTheStage) {
    App app(headless);
    app.setStageSize(100, 50);  // the window shows the stage at twice its size
    EXPECT_EQ(app.windowToStage(20, 30), (Point{10, 15}));
    EXPECT_EQ(app.renderer().scale(), 2);
    EXPECT_EQ(TextField::contentScale(), 2);  // text is drawn at the screen's pixels
    auto quad = app.stage().addChild(std::make_shared<Quad>(20, 20));
    std::vector<Point> touches;
    quad->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        if (const Touch* t = te.getTouch(quad.get(), TouchPhase::BEGAN))
            touches.push_back({t->globalX(), t->globalY()});
    });
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 30));
    app.advanceFrame(0.016);
    push(mouseButton(SDL_MOUSEBUTTONUP, 20, 30));
    app.advanceFrame(0.016);
    EXPECT_EQ(touches, std::vector<Point>{(Point{10, 15})});
}

TEST_F(AppTest, KeysReachTheStageAndTheNativeApplication) {
    App app(headless);
    std::vector<uint32_t> stageKeys, nativeKeys;
    app.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        stageKeys.push_back(static_cast<KeyboardEvent&>(e).keyCode());
    });
    NativeApplication::getInstance().addEventListener(
        "keyDown", [&](Event& e) { nativeKeys.push_back(static_cast<NativeKeyEvent&>(e).keyCode()); });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    key.key.keysym.sym = SDLK_a;
    push(key);
    app.advanceFrame(0.016);
    EXPECT_EQ(stageKeys, (std::vector<uint32_t>{KeyCodes::ESCAPE, 'A'}));
    EXPECT_EQ(nativeKeys, (std::vector<uint32_t>{NativeApplication::BACK_KEY, 'A'}));
    EXPECT_FALSE(app.exitRequested());  // an unhandled back key does not quit the desktop app
}

TEST_F(AppTest, ExitsOnCloseOrWhenAsked) {
    {
        App app(headless);
        EXPECT_TRUE(NativeApplication::getInstance().active());
        bool exiting = false;
        NativeApplication::getInstance().addEventListener("exiting", [&](Event&) { exiting = true; });
        EXPECT_EQ(app.run(3), 0);
        EXPECT_EQ(app.frameCount(), 3);
        EXPECT_EQ(getTimer(), 50);  // three steps of 1/60 s
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        push(quit);
        EXPECT_EQ(app.run(), 0);
        EXPECT_TRUE(exiting);
        EXPECT_EQ(app.frameCount(), 4);
        EXPECT_THROW(App{headless}, std::logic_error);  // one app at a time
    }
    App app(headless);
    app.juggler().delayCall([] { NativeApplication::getInstance().exit(3); }, 0.05);
    EXPECT_EQ(app.run(100), 3);
    EXPECT_LT(app.frameCount(), 10);
}

TEST_F(AppTest, SnapshotsShowTheStage) {
    App app(headless);
    EXPECT_EQ(App::current(), &app);
    app.stage().setColor(0x102030);
    auto quad = app.stage().addChild(std::make_shared<Quad>(10, 10, 0xffffff));
    app.advanceFrame(0.016);
    PixelData shot = app.snapshot();
    EXPECT_EQ(shot.width, 200);
    EXPECT_TRUE(testsupport::colorNear(shot.pixel(5, 5), 0xffffffff));
    EXPECT_TRUE(testsupport::colorNear(shot.pixel(50, 50), 0x102030ff));
    EXPECT_THROW(app.setStageSize(0, 10), std::invalid_argument);
}
