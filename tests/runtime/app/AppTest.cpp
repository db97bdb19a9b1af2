/*
 * Runs the whole App headless and checks how a frame ties together input, timers, the juggler,
 * assets, drawing and the network. Window input enters through SDL's event queue, and advanceFrame
 * then takes it in along with a chosen step of game time. The drawing tests compare frame counts
 * and pixels to show that idle frames are skipped and changes are not. The paced tests measure
 * wall time and use loopback servers. App, NativeApplication and Clock keep process-wide state, so
 * a test holds one App at a time and the fixture resets the other two.
 */
#include "runtime/app/App.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/app/Timer.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/controls/ColorMatrixFilter.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyCodes.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/input/TouchProcessor.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/TcpSocket.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/TextField.h"
#include "support/LoopbackServers.h"
#include "support/RenderTestSupport.h"

using namespace rt;

namespace {

using Log = std::vector<std::string>;

// Notes in the log when the juggler is stepped. It keeps a reference, so the log must outlive it.
struct RecordingAnimatable : IAnimatable {
    explicit RecordingAnimatable(Log& log) : log(log) {}
    void advanceTime(double) override { log.push_back("juggler"); }
    Log& log;
};

// Notes when it is drawn and when it is disposed, then passes both calls on to Quad, so it still
// behaves as a real display object.
struct RecordingQuad : Quad {
    explicit RecordingQuad(Log& log) : Quad(200, 100), log(log) {}
    void render(RenderSupport& support, const RenderState& state) override {
        log.push_back("draw");
        Quad::render(support, state);
    }
    void dispose() override {
        // Dispose can be called again on the same object; the check keeps the log to one entry.
        if (!isDisposed()) log.push_back("deferred");
        Quad::dispose();
    }
    Log& log;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must run before a test builds its App, so that listeners and time left by an earlier
        // test cannot reach it.
        NativeApplication::resetForTests();
        Clock::resetForTests();
    }
    void TearDown() override { NativeApplication::resetForTests(); }

    // Takes the event by value because SDL wants a pointer it may write to. SDL copies the event
    // into its queue, so the local can go afterwards. SDL_PushEvent returns 1 on success, 0 if the
    // event was filtered out and a negative number on failure.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event mouseButton(uint32_t type, int x, int y) {
        // Zeroes the whole union first, so fields not set here hold no stray values.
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

// One part of the frame is made to leave one word in the log, and the words are then compared in
// order. Each step is set up to act exactly once in a single frame, so an extra call would fail
// the test as surely as a wrong order.
TEST_F(AppTest, RunsAFrameInItsOrder) {
    App app(headless);
    Log log;
    auto quad = std::make_shared<RecordingQuad>(log);
    app.stage().addChild(quad);
    quad->addEventListener(TouchEvent::TOUCH, [&](Event&) { log.push_back("input"); });
    app.touchProcessor().mouseDown(10, 10);
    // 10 ms lies within the 16 ms frame, while a second tick at 20 ms does not, so the timer fires
    // once.
    Timer timer(10);
    timer.addEventListener(Timer::TIMER, [&](Event&) { log.push_back("timer"); });
    timer.start();
    app.setPollStep([&] { log.push_back("poll"); });
    app.stage().addEventListener("enterFrame", [&](Event&) { log.push_back("enterFrame"); });
    app.juggler().add(std::make_shared<RecordingAnimatable>(log));
    AssetStore store;
    store.loadQueue(nullptr);
    // The path does not exist, but progress is still reported for a file that fails, which is
    // enough to place the asset step.
    store.enqueue("/nonexistent/file.img");
    store.loadQueue([&](double) { log.push_back("assets"); });
    // Asked for before the frame, yet the quad must still be drawn in it; the disposal comes last.
    app.stage().disposeLater(quad);
    app.advanceFrame(0.016);

    EXPECT_EQ(log, (Log{"input", "timer", "poll", "enterFrame", "juggler", "assets", "draw", "deferred"}));
    EXPECT_EQ(app.frameCount(), 1);
    EXPECT_EQ(getTimer(), 16);
}

TEST_F(AppTest, MapsWindowInputToTheStage) {
    App app(headless);
    app.setStageSize(100, 50);  // the window shows the stage at twice its size
    // The 200 by 100 window over a 100 by 50 stage gives scale 2, so (20, 30) becomes (10, 15).
    EXPECT_EQ(app.windowToStage(20, 30), (Point{10, 15}));
    EXPECT_EQ(app.renderer().scale(), 2);
    EXPECT_EQ(TextField::contentScale(), 2);  // text is drawn at the screen's pixels
    auto quad = app.stage().addChild(std::make_shared<Quad>(20, 20));
    std::vector<Point> touches;
    quad->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // The release reaches this listener too; asking for the BEGAN phase keeps the list to the
        // press.
        if (const Touch* t = te.getTouch(quad.get(), TouchPhase::BEGAN))
            touches.push_back({t->globalX(), t->globalY()});
    });
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 30));
    app.advanceFrame(0.016);
    // The release goes into a frame of its own, so press and release are not handled in the same
    // step.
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
    // The struct can be reused because the first push has already copied it.
    key.key.keysym.sym = SDLK_a;
    push(key);
    app.advanceFrame(0.016);
    // Letters arrive as upper-case key codes: SDL's code for the key is 'a', 97, and the listeners
    // get 'A', 65.
    EXPECT_EQ(stageKeys, (std::vector<uint32_t>{KeyCodes::ESCAPE, 'A'}));
    // The same Escape press has two meanings: the stage gets ESCAPE, the native application its
    // back key.
    EXPECT_EQ(nativeKeys, (std::vector<uint32_t>{NativeApplication::BACK_KEY, 'A'}));
    EXPECT_FALSE(app.exitRequested());  // an unhandled back key does not quit the desktop app
}

TEST_F(AppTest, ExitsOnCloseOrWhenAsked) {
    {
        App app(headless);
        EXPECT_TRUE(NativeApplication::getInstance().active());
        bool exiting = false;
        NativeApplication::getInstance().addEventListener("exiting", [&](Event&) { exiting = true; });
        // The argument is a limit on frames; without an exit request, run stops there and returns
        // 0.
        EXPECT_EQ(app.run(3), 0);
        EXPECT_EQ(app.frameCount(), 3);
        EXPECT_EQ(getTimer(), 50);  // three steps of 1/60 s
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        push(quit);
        // Without a limit, the queued quit event is what ends this run. The frame that reads it
        // still counts, making the fourth.
        EXPECT_EQ(app.run(), 0);
        EXPECT_TRUE(exiting);
        EXPECT_EQ(app.frameCount(), 4);
        // The first app is still in scope here. The block closes before the next one is built, as
        // that would throw as well.
        EXPECT_THROW(App{headless}, std::logic_error);  // one app at a time
    }
    App app(headless);
    // The delay of 0.05 s is about three frames, so the exit comes well before frame 10, and its
    // code 3 becomes the result of run. The limit of 100 keeps a failure from looping for ever.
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
    // Colours are set as RGB but read back as RGBA, so white 0xffffff reads as 0xffffffff. Point
    // (5, 5) lies inside the 10 by 10 quad and (50, 50) on the bare stage.
    EXPECT_TRUE(testsupport::colorNear(shot.pixel(5, 5), 0xffffffff));
    EXPECT_TRUE(testsupport::colorNear(shot.pixel(50, 50), 0x102030ff));
    EXPECT_THROW(app.setStageSize(0, 10), std::invalid_argument);
}

// An idle frame keeps the picture a full redraw gives; each kind of change
// after an idle stretch is drawn.
struct ChangeCase {
    const char* what;
    // Makes one change to a settled scene. The texture is passed along because two cases alter it
    // directly, without touching the image that shows it.
    std::function<void(App&, Texture& imageTexture)> change;
};

TEST_F(AppTest, IdleFramesDrawNothingAndChangesAfterThemAreDrawn) {
    constexpr double FRAME = 1.0 / 60;
    // Takes RGBA, unlike the RGB of the quads.
    auto texture = [](uint32_t rgba) { return Texture::solid(8, 8, rgba); };
    // Objects of the scene, found again by name.
    auto find = [](App& app, const char* name) { return app.stage().getChildByName(name); };
    const std::vector<ChangeCase> cases = {
        {"a move", [&](App& app, Texture&) { find(app, "quad")->setX(60); }},
        {"a colour",
         [&](App& app, Texture&) { std::static_pointer_cast<Quad>(find(app, "quad"))->setColor(0x00ff00); }},
        {"hidden", [&](App& app, Texture&) { find(app, "quad")->setVisible(false); }},
        {"faded", [&](App& app, Texture&) { find(app, "quad")->setAlpha(0.5); }},
        {"a child added",
         [&](App& app, Texture&) { app.stage().addChild(std::make_shared<Quad>(5, 5, 0x0000ff))->setY(80); }},
        {"a child removed", [&](App& app, Texture&) { find(app, "quad")->removeFromParent(); }},
        {"a child disposed", [&](App& app, Texture&) { find(app, "image")->dispose(); }},
        {"a grandchild moved",
         [&](App& app, Texture&) {
             // The change is two levels below the stage, so it must be noticed through the parent.
             auto box = std::static_pointer_cast<Sprite>(find(app, "box"));
             box->getChildAt(0)->setY(30);
         }},
        {"new pixels",
         [](App&, Texture& t) {
             t.setPixels(testsupport::makePixels(8, 8, [](int, int) { return 0xff00ffffu; }));
         }},
        {"a texture released", [](App&, Texture& t) { t.dispose(); }},
        {"the stage colour", [&](App& app, Texture&) { app.stage().setColor(0x445566); }},
        {"an overlay added",
         [&](App& app, Texture&) { app.stage().addOverlay(std::make_shared<Quad>(20, 20, 0xffff00)); }},
        {"a tween",
         [&](App& app, Texture&) {
             // Nothing moves until the next frame steps the juggler. One frame of 1/60 s is a
             // third of 0.05 s, which takes x from 0 to about 33.
             app.juggler().tween(find(app, "quad"), 0.05, {{"x", 100}});
         }},
        {"a text",
         [&](App& app, Texture&) {
             std::static_pointer_cast<TextField>(find(app, "text"))->setText("later");
         }},
        {"a filter's matrix",
         [&](App& app, Texture&) {
             auto filter = std::make_shared<ColorMatrixFilter>();
             find(app, "box")->setFilter(filter);
             // Draws the filter once with its first matrix, so that what remains for the checked
             // frame is the matrix change alone.
             app.advanceFrame(FRAME);
             filter->adjustBrightness(-0.5);
         }},
        {"the stage size", [&](App& app, Texture&) { app.setStageSize(100, 50); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new app and scene, since several changes, such as a disposal, cannot
        // be undone.
        App app(headless);
        app.stage().setColor(0x102030);
        auto quad = app.stage().addChild(std::make_shared<Quad>(10, 10, 0xff0000));
        quad->setName("quad");
        auto pixels = texture(0x00ffffff);
        auto image = app.stage().addChild(std::make_shared<Image>(pixels));
        image->setName("image");
        // The objects are spread out so that they do not cover each other and a change to one
        // shows in the pixels.
        image->setX(30);
        auto box = app.stage().addChild(std::make_shared<Sprite>());
        box->setName("box");
        box->addChild(std::make_shared<Quad>(6, 6, 0xffffff))->setX(50);
        auto text = app.stage().addChild(std::make_shared<TextField>(60, 20, "text", "ui", 12, 0xffffff));
        text->setName("text");
        text->setY(70);

        app.advanceFrame(FRAME);
        app.advanceFrame(FRAME);  // what the first drawing laid out settles
        int64_t drawn = app.drawnFrameCount();
        for (int f = 0; f < 5; ++f) app.advanceFrame(FRAME);
        EXPECT_EQ(app.drawnFrameCount(), drawn);
        PixelData idle = app.renderer().readPixels();
        // The picture left by the idle frames must match byte for byte what a snapshot gives.
        EXPECT_EQ(idle.rgba, app.snapshot().rgba);

        c.change(app, *pixels);
        // Read after the change but before the next frame: this is still the old picture, and for
        // the filter case it already includes the filter.
        PixelData before = app.renderer().readPixels();
        app.advanceFrame(FRAME);
        // Greater, not exactly one more, because the filter case has drawn a frame of its own
        // inside its change.
        EXPECT_GT(app.drawnFrameCount(), drawn);
        PixelData after = app.renderer().readPixels();
        // The first check proves the change can be seen, the second that the frame shows all of it
        // and no stale parts.
        EXPECT_NE(after.rgba, before.rgba);
        EXPECT_EQ(after.rgba, app.snapshot().rgba);
    }
}

TEST_F(AppTest, WindowEventsDrawTheNextFrame) {
    App app(headless);
    app.advanceFrame(0.016);
    app.advanceFrame(0.016);
    int64_t drawn = app.drawnFrameCount();
    app.advanceFrame(0.016);
    EXPECT_EQ(app.drawnFrameCount(), drawn);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    // Nothing in the scene changes, but an exposed window may have lost its contents, so exactly
    // one redraw is due.
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    push(exposed);
    app.advanceFrame(0.016);
    EXPECT_EQ(app.drawnFrameCount(), drawn + 1);
}

TEST_F(AppTest, AMovieClipIsDrawnWhenItsFrameChanges) {
    App app(headless);
    // Two pictures at 4 per second: the second is due after 0.25 s, which is 15 frames of 1/60 s.
    auto clip = std::make_shared<MovieClip>(
        std::vector<TexturePtr>{Texture::solid(8, 8, 0xff0000ff), Texture::solid(8, 8, 0x00ff00ff)}, 4);
    app.stage().addChild(clip);
    // The stage draws the clip, but the juggler is what moves its time on.
    app.juggler().add(clip);
    app.advanceFrame(1.0 / 60);
    int64_t drawn = app.drawnFrameCount();
    int frames = 1;
    // The limit ends the loop if the clip never changes, and the count check below then fails.
    while (app.drawnFrameCount() == drawn && frames < 60) {
        app.advanceFrame(1.0 / 60);
        ++frames;
    }
    // The range 14.5 to 16.5 accepts 15 or 16, as fifteen added steps of 1/60 may fall just short
    // of 0.25.
    EXPECT_NEAR(frames, 15.5, 1);  // the idle frames until the second picture, a quarter of a second in
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(testsupport::colorNear(app.renderer().readPixels().pixel(4, 4), 0x00ff00ff));
}

TEST_F(AppTest, PacedFramesKeepGameTimeToWallTime) {
    // A paced frame waits out the rest of its 1/60 s; game time then never
    // runs ahead of the clock on the wall, which a driver's time-outs count in.
    App app(headless);
    const uint64_t start = SDL_GetTicks64();
    for (int i = 0; i < 12; ++i) app.advancePacedFrame();
    const uint64_t wall = SDL_GetTicks64() - start;
    EXPECT_EQ(getTimer(), 200);            // twelve steps of 1/60 s
    // Twelve frames should take 200 ms; less one millisecond each, at least 188. There is no upper
    // bound, because a busy machine may take longer.
    EXPECT_GE(wall, 12 * 1000 / 60 - 12);  // each wait may round a millisecond down
}

TEST_F(AppTest, APacedFrameAnswersTheNetworkWhileItWaitsOutItsTime) {
    // A request and its answer, or a connection, moved a step a frame (a
    // gateway call took three frames); the rest of a paced frame now hears
    // them as they come. The frame's wall time is long enough that a loaded
    // machine's loopback answers within it.
    constexpr double WALL = 0.25;
    App app(headless);
    testsupport::LoopbackHttpServer http;
    http.handle("/version", [](const testsupport::LoopbackHttpRequest&,
                               testsupport::LoopbackHttpResponse& r) { r.body = "3"; });
    testsupport::LoopbackTcpServer tcp;
    HttpClient client;
    std::optional<HttpResponse> answer;
    // Only starts the request; the answer is handed over while the app runs its frame below.
    client.get(http.url("/version"), [&](const HttpResponse& r) { answer = r; });
    TcpSocket socket;
    bool connected = false;
    socket.addEventListener(TcpSocket::CONNECT, [&](Event&) { connected = true; });
    socket.connect("127.0.0.1", tcp.port());

    // One call covers everything: a step of 1/60 s for the game and up to 0.25 s of waiting, in
    // which both the request and the connection must finish.
    app.advancePacedFrame(1.0 / 60, WALL);
    // Stops the test here when there is no answer, since the next lines read it.
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->ok()) << answer->errorText;
    EXPECT_EQ(answer->bodyText(), "3");
    EXPECT_TRUE(connected);

    // 1/60 s is 16.67 ms, shown as 16 whole ones; the 250 ms of waiting are not added.
    EXPECT_EQ(getTimer(), 16);  // the game's time is the frame's alone
}

TEST_F(AppTest, ADownloadHeardBetweenFramesReportsItsProgressAtMostOnceAFrame) {
    // The answer comes in pieces while the frame waits: each is taken as it
    // comes, but a download's progress (a loading gauge, a log line) is told
    // at the frames' own polls, as before.
    constexpr int PIECES = 8;
    constexpr size_t PIECE = 4096;
    testsupport::LoopbackTcpServer http(
        nullptr, [](testsupport::LoopbackConnection& connection, std::string_view chunk) {
            // Waits for the blank line that ends the request's headers before it answers.
            if (chunk.find("\r\n\r\n") == std::string_view::npos) return;
            // The length is 8 * 4096 = 32768 bytes, which tells the client when the body is whole.
            connection.send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(PIECES * PIECE) +
                            "\r\nConnection: close\r\n\r\n");
            for (int i = 0; i < PIECES; ++i) {
                // The pauses make the pieces arrive apart. Together they take at least 16 ms, well
                // within the 250 ms the frame waits.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                connection.send(std::string(PIECE, 'z'));
            }
        });
    // Declared before the app and the client, so the directory is removed after both are gone.
    testsupport::TempDir dir;
    App app(headless);
    HttpClient client;
    int reports = 0;
    std::optional<HttpResponse> answer;
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(http.port()) + "/package.zip";
    client.download(
        request, dir.file("package.zip"), [&](uint64_t, uint64_t) { ++reports; },
        [&](const HttpResponse& r) { answer = r; });

    app.advancePacedFrame(1.0 / 60, 0.25);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->ok()) << answer->errorText;
    // A report for every piece could give eight; a single frame allows one at the most, and none
    // is accepted too.
    EXPECT_LE(reports, 1);
}

TEST_F(AppTest, AShorterWallTimeThanGameTimeRunsTheGameFaster) {
    // As a driven run with a clock rate of 4 paces its frames: each steps
    // 1/60 s of game time and waits only for a quarter of that on the wall.
    App app(headless);
    const uint64_t start = SDL_GetTicks64();
    // Each frame adds 16.67 ms of game time but waits out 4.17 ms on the wall.
    for (int i = 0; i < 12; ++i) app.advancePacedFrame(1.0 / 60, 1.0 / 240);
    const uint64_t wall = SDL_GetTicks64() - start;
    EXPECT_EQ(getTimer(), 200);
    // Twelve waits of 1/240 s are 50 ms; less the rounding, at least 38.
    EXPECT_GE(wall, 12 * 1000 / 240 - 12);
}
