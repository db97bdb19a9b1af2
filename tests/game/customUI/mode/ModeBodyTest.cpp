/*
 * Drives game figures built from frame atlases, from the request for a scene to the return of the
 * last atlas use. The fixture writes small atlases to a temporary directory, and a counting
 * resolver hands them to the store that MovieClipManager loads through. Figures come from
 * figure(), which records their events as strings in one shared list, so a test checks both which
 * events came and in what order. Nothing advances by itself: loadAll() and finishLoading() pump
 * the store, after() moves the clock, and the juggler is advanced by hand. The manager, clock and
 * pools are global, so SetUp and TearDown have to reset them around the tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JMovieClip.h"
#include "engine/loading/MovieClipManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/ModeCfgVo.h"
#include "game/customUI/mode/ModeActions.h"
#include "game/customUI/mode/ModeBody.h"
#include "game/data/MyStaticData.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"
#include "runtime/assets/AssetStore.h"
#include "support/RenderTestSupport.h"

using engine::MovieClipManager;
using game::ModeBody;

namespace {

const std::string kRoot = "mode/";

// Frame atlases on disk, a fresh frame-atlas manager and frame juggler, and
// `mode` rows for model 12, for each test.
class ModeBodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Clock::resetForTests();
        MovieClipManager::resetForTests();
        store = std::make_shared<rt::AssetStore>();
        // The resolver runs for each address the store looks up, so filesRead counts lookups and
        // shows whether a request reached the disk again. It captures the fixture, so the store
        // must not load anything after the fixture is gone.
        store->setResolver([this](const std::string& address) {
            ++filesRead;
            return dir.file(address);
        });
        engine::Pools::movieClipManager = store;
        juggler = std::make_shared<rt::Juggler>();
        engine::StageConstants::juggler = juggler;
        auto data = std::make_shared<game::MyStaticData>();
        // The ids join model and direction: 1201 is model 12 facing 1, and 1204 is model 12 facing
        // 4. The two pivots differ in both coordinates, so a test can tell which row was applied.
        data->mode.add(1201, row(1201, 30, 60));
        data->mode.add(1204, row(1204, 20, 50));
        engine::Pools::staticData = data;

        writeSceen("idel", 1, 2, 20, 40);
        writeSceen("idel", 2, 2, 20, 40);
        // Walk frames are 24 x 44 while the others are 20 x 40, which lets a test see from the
        // width alone that the clip was refitted to another scene.
        writeSceen("walk", 4, 3, 24, 44);
        writeSceen("run", 7, 2, 20, 40);
    }
    // The manager goes first, while the store and juggler it may still refer to are in place.
    void TearDown() override {
        MovieClipManager::resetForTests();
        engine::StageConstants::resetForTests();
        engine::Pools::resetForTests();
    }

    static game::ModeCfgVo row(uint32_t id, int32_t pivotX, int32_t pivotY) {
        game::ModeCfgVo vo;
        vo.id = id;
        vo.pivotX = pivotX;
        vo.pivotY = pivotY;
        return vo;
    }
    // The atlas of model 12's scene: `frames` regions of w x h, named after the atlas.
    void writeSceen(const std::string& action, int d, int frames, int w, int h) {
        // The path comes from the code under test, so the files land where a figure will look for
        // them. The path format itself is pinned in ModeBodyPathTest.
        std::string path = ModeBody::sceenPath(kRoot, 12, action, d);
        std::string name = "12_" + action + "_" + std::to_string(d);
        std::string xml = "<TextureAtlas imagePath=\"x.png\">";
        // The regions lie side by side in one strip. For walk_4 that is three regions of 24 at x =
        // 0, 24 and 48 in an image 72 wide, named 12_walk_4_0 to 12_walk_4_2.
        for (int i = 0; i < frames; ++i)
            xml += "<SubTexture name=\"" + name + "_" + std::to_string(i) + "\" x=\"" +
                   std::to_string(w * i) + "\" y=\"0\" width=\"" + std::to_string(w) + "\" height=\"" +
                   std::to_string(h) + "\"/>";
        dir.write(path + ".img", testsupport::encodePng(testsupport::makePixels(
                                     w * frames, h, [](int, int) { return 0xff0000ffu; })));
        dir.write(path + ".xml", xml + "</TextureAtlas>");
    }
    // Runs the atlas store until the manager has nothing left to load.
    void loadAll() {
        // Both conditions are needed, since one atlas may be loading while others queue behind it.
        // The bound of 100 rounds makes a load that never ends fail the test's checks instead of
        // hanging the run.
        for (int i = 0; i < 100 && (MovieClipManager::currentLoadUrl() || MovieClipManager::numWaiting() > 0);
             ++i)
            store->update();
    }
    // Runs the store until the atlas being loaded is no longer `path`.
    void finishLoading(const std::string& path) {
        // Stops as soon as the manager moves on, so a test can act while the next atlas in the
        // queue is still loading.
        for (int i = 0; i < 100 && MovieClipManager::currentLoadUrl() == path; ++i) store->update();
    }
    std::shared_ptr<ModeBody> figure(const std::optional<std::string>& action = std::nullopt, int d = 1) {
        auto body = ModeBody::create(kRoot, 12u, action, d);
        // The listeners are attached before the figure is returned, so events raised from inside
        // setup() or activate() are recorded too. A string payload is appended after a space, as
        // in "SceenActivate idel_1"; an event without one leaves just its type.
        for (const char* type :
             {ModeBody::SCEEN_ACTIVATE, ModeBody::REGISTERS_LOAD_COPLETE, ModeBody::SCEEN_PLAY_COMPLETE})
            body->addEventListener(type, [this, type](rt::Event& e) {
                const std::string* scene = e.dataAs<std::string>();
                events.push_back(std::string(type) + (scene ? " " + *scene : ""));
            });
        return body;
    }
    // An atlas without a record reads as 0, so callers need not care whether the manager keeps a
    // zero record or removes it.
    static int uses(const std::string& atlas) {
        const MovieClipManager::UseRecord* record = MovieClipManager::useRecordOf(atlas);
        return record ? record->count : 0;
    }
    void after(int ms) {
        // The clock has to move first, because a timer is due only against the new time.
        rt::Clock::advanceMs(ms);
        rt::Timer::fireDue();
    }

    testsupport::TempDir dir;
    std::shared_ptr<rt::AssetStore> store;
    std::shared_ptr<rt::Juggler> juggler;
    // SetUp() does not reset this counter or the event list, so tests compare against a saved
    // value or clear the list first.
    int filesRead = 0;
    std::vector<std::string> events;
};

TEST(ModeBodyPathTest, PathsAndSceenNamesFollowModelActionAndDirection) {
    EXPECT_EQ(ModeBody::sceenPath(game::AssetsPathConfig::MODE_PATH, 12, game::ModeActions::WALK, 4),
              game::AssetsPathConfig::MODE_PATH + "12/walk/12_walk_4");
    EXPECT_EQ(ModeBody::sceenName(game::ModeActions::BEATTACK, 7), "beAttack_7");
    // A rate of 0 is refused by the constructor, as a negative one is by setFps(). The rate still
    // reads 12 afterwards, so setFps() has to check its argument before storing it.
    EXPECT_THROW(ModeBody(std::nullopt, 12, std::nullopt, 1, 0), std::invalid_argument);
    ModeBody body(std::nullopt, 12);
    EXPECT_THROW(body.setFps(-1), std::invalid_argument);
    EXPECT_DOUBLE_EQ(body.fps(), 12);
}

TEST_F(ModeBodyTest, ActivatingWithoutRegistrationsLoadsOnceAndAnswersAgainAtOnce) {
    auto body = figure();
    body->setup();
    body->activate("idel", 1);
    EXPECT_TRUE(events.empty()) << "the atlas is on its way";
    EXPECT_FALSE(body->isActivating("idel", 1));
    loadAll();
    EXPECT_EQ(events, std::vector<std::string>{"SceenActivate idel_1"});
    ASSERT_NE(body->body(), nullptr);
    EXPECT_EQ(body->body()->numFrames(), 2);
    EXPECT_TRUE(body->isActivating("idel", 1));

    // The repeated request must be answered from what the figure already holds. Its event comes
    // before activate() returns, the lookup count stays put and the use count stays 1, so a single
    // release is enough later.
    int read = filesRead;
    body->activate("idel", 1);
    EXPECT_EQ(events.back(), "SceenActivate idel_1");
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(filesRead, read) << "no second load";
    EXPECT_EQ(uses("12_idel_1"), 1);
}

TEST_F(ModeBodyTest, ActivationWaitsForTheRegisteredSceens) {
    rt::LogCapture log;
    auto body = figure();
    body->registerSceen("idel", 1);
    body->registerSceen("walk", 4);
    body->setup();
    // Setup fixes the list of registered scenes. A scene added now must not join the batch, or the
    // frame count below would be 7 (2 + 3 + 2) instead of 5.
    body->registerSceen("run", 7);  // too late: ignored
    // A request made while registered scenes are still loading is logged and forgotten, not
    // queued. The caller has to ask again after the completion event.
    body->activate("walk", 4);
    EXPECT_EQ(log.count(ModeBody::REGISTING_LOG), 1u);
    loadAll();
    EXPECT_EQ(events, std::vector<std::string>{"RegistersLoadCoplete"}) << "the early request was dropped";
    EXPECT_TRUE(body->registersComplete());
    EXPECT_EQ(body->body()->numFrames(), 5) << "both scenes in one animation";
    EXPECT_FALSE(body->isActivating("run", 7));

    body->activate("walk", 4);
    EXPECT_EQ(events.back(), "SceenActivate walk_4") << "arrived already: at once";
    // A second setup that loaded again would raise both use counts to 2, and the figure would then
    // hold more uses than it needs.
    body->setup();  // once only
    EXPECT_EQ(uses("12_idel_1"), 1);
    EXPECT_EQ(uses("12_walk_4"), 1);
}

TEST_F(ModeBodyTest, TheConstructorsActionIsActivatedBySetup) {
    auto body = figure(std::string(game::ModeActions::IDEL), 2);
    // With no scene registered, setup goes straight on to the action given at construction, so no
    // activate() call is needed here.
    body->setup();
    loadAll();
    EXPECT_EQ(events, std::vector<std::string>{"SceenActivate idel_2"});
}

TEST_F(ModeBodyTest, ALoadedAtlasArrivesDuringTheRequest) {
    auto first = figure();
    first->setup();
    first->activate("idel", 1);
    loadAll();
    // Both figures write to the same list, so it is emptied to leave the second figure's events
    // alone in it.
    events.clear();
    auto second = figure();
    second->setup();
    // There is no loadAll() after this call: the atlas is already in memory, so the event is
    // raised inside activate(). Callers must be ready for their listener to run before activate()
    // returns.
    second->activate("idel", 1);
    EXPECT_EQ(events, std::vector<std::string>{"SceenActivate idel_1"});
    EXPECT_EQ(uses("12_idel_1"), 2);
}

TEST_F(ModeBodyTest, ScenesPlayFromTheirFirstFrameOnTheFrameJuggler) {
    auto body = figure();
    body->registerSceen("idel", 1);
    body->registerSceen("walk", 4);
    // Playing is a wish the figure remembers. The flag turns true at once, but it does not put the
    // later clip on the juggler; playScene() does that below.
    body->play();  // before the animation exists: only the flag
    EXPECT_TRUE(body->playing());
    body->setup();
    loadAll();
    const auto& clip = body->body();
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(juggler->contains(clip)) << "a new animation does not start by itself";

    body->playScene("walk_4");
    EXPECT_EQ(body->currSceenName(), "walk_4");
    EXPECT_TRUE(juggler->contains(clip));
    EXPECT_EQ(clip->currentSceenName(), "walk_4");
    EXPECT_DOUBLE_EQ(clip->width(), 24) << "fitted to the walk frames";
    // Three frames at 12 fps, not looping: the end comes after 0.25 s.
    juggler->advanceTime(2.0 / 12);
    EXPECT_NE(events.back(), "SceenPlayComplete walk_4");
    juggler->advanceTime(1.5 / 12);
    EXPECT_EQ(events.back(), "SceenPlayComplete walk_4");

    // Back to an earlier scene: from its first frame, not from where the clip stands.
    body->playScene("idel_1");
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(body->currSceenName(), "idel_1");
    // The scene idel_1 has two frames. After 1.5 frame times its second frame shows, and after 2.5
    // the scene has ended, so playback must not run on into the walk frames of the same clip.
    juggler->advanceTime(1.5 / 12);
    EXPECT_EQ(clip->currentFrame(), 1);
    juggler->advanceTime(1.0 / 12);
    EXPECT_EQ(events.back(), "SceenPlayComplete idel_1");
    EXPECT_EQ(clip->currentSceenName(), "idel_1") << "it halts on the scene's last frame";

    body->pause();
    EXPECT_FALSE(body->playing());
    EXPECT_FALSE(juggler->contains(clip));
    body->play();
    EXPECT_TRUE(juggler->contains(clip));
    body->stop();
    EXPECT_FALSE(juggler->contains(clip));
}

TEST_F(ModeBodyTest, MirrorAndPivotFollowDirectionAndRow) {
    auto body = figure();
    // Settings made before the clip exists are stored and applied when it is built. Mirroring
    // shows as a horizontal scale of -1.
    body->setOverturnX(true);  // before the animation: kept
    body->setLoop(true);
    body->registerSceen("idel", 1);
    body->registerSceen("walk", 4);
    body->setup();
    loadAll();
    const auto& clip = body->body();
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->scaleX(), -1);
    EXPECT_TRUE(clip->loop());
    EXPECT_DOUBLE_EQ(clip->pivotX(), 30) << "row 1201 for the first direction";
    EXPECT_DOUBLE_EQ(clip->pivotY(), 60);

    body->playScene("walk_4");
    EXPECT_DOUBLE_EQ(clip->pivotX(), 20) << "row 1204";
    EXPECT_DOUBLE_EQ(clip->pivotY(), 50);
    body->setOverturnX(false);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 1);

    // The id 9999 fits no direction of model 12. A row set by hand is therefore used as it stands,
    // without a check against the figure, and it reaches the existing clip at once.
    auto given = std::make_shared<game::ModeCfgVo>(row(9999, 5, 6));
    body->setModeCfg(given);
    EXPECT_DOUBLE_EQ(clip->pivotX(), 5);
    // Changing scene is where the row is normally looked up again. Row 1201 would give 60 here, so
    // the 6 shows that the given row survives the change.
    body->playScene("idel_1");
    EXPECT_DOUBLE_EQ(clip->pivotY(), 6) << "the given row wins over the looked-up one";
    body->setFps(6);
    EXPECT_DOUBLE_EQ(clip->fps(), 6);
}

// The manager's use count of an atlas returns to zero however early a
// figure goes, so that the sweep can free the atlas.
TEST_F(ModeBodyTest, UsesAreGivenBackHoweverEarlyTheFigureGoes) {
    struct Case {
        const char* name;
        // Brings the figure's walk_4 request to the state the case needs and then ends the figure.
        std::function<void(std::shared_ptr<ModeBody>&)> endEarly;
    };
    const std::vector<Case> cases = {
        {"disposed while queued behind another atlas",
         [this](std::shared_ptr<ModeBody>& body) {
             // One request waits because run_7 is the atlas being loaded, which leaves walk_4
             // behind it in the queue.
             EXPECT_EQ(MovieClipManager::numWaiting(), 1u);
             body->dispose();
             EXPECT_EQ(MovieClipManager::numWaiting(), 0u) << "the waiting request is withdrawn";
             loadAll();
         }},
        {"disposed while its atlas loads",
         [this](std::shared_ptr<ModeBody>& body) {
             finishLoading(ModeBody::sceenPath(kRoot, 12, "run", 7));
             EXPECT_EQ(MovieClipManager::currentLoadUrl(), ModeBody::sceenPath(kRoot, 12, "walk", 4));
             body->dispose();
             loadAll();  // the late atlas is given back at once
         }},
        {"dropped without dispose while its atlas loads",
         [this](std::shared_ptr<ModeBody>& body) {
             finishLoading(ModeBody::sceenPath(kRoot, 12, "run", 7));
             // This drops the last reference, which is why the cases take the pointer by
             // reference. The load must not keep the figure alive or call into it, and the use
             // must still come back.
             body.reset();
             loadAll();
         }},
        {"disposed after two arrivals of the same atlas",
         [this](std::shared_ptr<ModeBody>& body) {
             // The first request has not arrived yet, so this one is not answered at once but asks
             // again. Each arrival counts as a use, and dispose has to return both, or the count
             // would stay at 1.
             body->activate("walk", 4);  // on its way twice
             loadAll();
             EXPECT_EQ(uses("12_walk_4"), 2);
             EXPECT_EQ(body->resources().size(), 2u) << "one entry per arrival";
             body->dispose();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp() once and will run TearDown() once more at the end,
        // so both must bear being repeated. Calling them here gives each case its own store,
        // manager and clock.
        SetUp();
        // Another figure's atlas loads first, so this figure's request waits.
        auto other = figure();
        other->setup();
        other->activate("run", 7);
        auto body = figure();
        body->setup();
        body->activate("walk", 4);
        c.endEarly(body);
        EXPECT_EQ(uses("12_walk_4"), 0);
        EXPECT_EQ(uses("12_run_7"), 1) << "the other figure keeps its atlas";
        // Three steps give the timers a round at 5, 10 and 15 seconds. The unused atlas has to be
        // gone by then, while run_7 stays because its count is still 1.
        after(5000);
        after(5000);
        after(5000);
        EXPECT_FALSE(store->getTextureAtlas("12_walk_4")) << "swept";
        EXPECT_TRUE(store->getTextureAtlas("12_run_7"));
        other->dispose();
        EXPECT_EQ(uses("12_run_7"), 0);
        TearDown();
    }
}

TEST_F(ModeBodyTest, AListenerMayDisposeTheFigureDuringAnArrival) {
    auto first = figure();
    first->setup();
    first->activate("idel", 1);
    first->activate("walk", 4);
    loadAll();  // both atlases loaded
    auto body = figure();
    body->registerSceen("idel", 1);
    body->registerSceen("walk", 4);
    // The listener holds the figure by reference. A copied pointer would make the figure own a
    // listener that owns the figure. The local variable keeps the object alive while dispose()
    // runs in the middle of its own event.
    body->addEventListener(ModeBody::REGISTERS_LOAD_COPLETE, [&body](rt::Event&) { body->dispose(); });
    body->setup();  // both arrive during their requests
    EXPECT_TRUE(body->isDisposed());
    EXPECT_EQ(body->body(), nullptr);
    // The second figure took one use of each atlas on arrival, making 2. Disposing inside the
    // event must return both, even though setup() is still on the call stack.
    EXPECT_EQ(uses("12_idel_1"), 1) << "only the first figure's use is left";
    EXPECT_EQ(uses("12_walk_4"), 1);
    // The atlas is loaded, so a request that got through would be served at once and push the
    // count to 2.
    body->activate("idel", 1);  // ignored after dispose
    body->playScene("idel_1");
    EXPECT_EQ(uses("12_idel_1"), 1);
}

}  // namespace
