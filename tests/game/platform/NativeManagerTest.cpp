// The native lifecycle: on phones and tablets the app keeps the screen awake
// and plays sound only while in front, tells the channel SDK, and turns the
// back key into the channel's exit; a desktop build installs nothing.

#include <gtest/gtest.h>

#include "game/core/ShellFixture.h"
#include "game/platform/NativeManager.h"
#include "game/platform/Platform.h"
#include "game/platform/PlatformManager.h"
#include "game/sound/SoundManager.h"
#include "runtime/app/Device.h"

namespace {

using game::NativeManager;
using rt::NativeApplication;

// Sends the native application's activate, deactivate and key notifications by hand and checks
// what NativeManager makes of them: the idle mode, the sound, the facade's resume flag and the
// calls that reach the channel adapter. RecordingPlatform takes that adapter's place and notes
// exits and info updates in order. The lifecycle tests set the processor family before setup(),
// which installs its handlers on ARM and none on x86. The exit tests answer the open dialog by
// dispatching its CLOSE event.
struct RecordingPlatform : game::Platform {
    std::vector<std::string> calls;
    void sdkExit(bool isShow) override { calls.push_back(isShow ? "sdkExit(true)" : "sdkExit(false)"); }
    void sdkUpdateInfo() override { calls.push_back("sdkUpdateInfo"); }
};

// Puts the recording adapter behind the facade and clears the singletons that NativeManager acts
// on, both before and after each test.
class NativeManagerTest : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        NativeManager::resetForTests();
        game::SoundManager::resetForTests();
        // The facade and the fixture share this one adapter, so a test can read what the facade
        // forwarded.
        game::PlatformManager::resetForTests(platform);
    }
    void TearDown() override {
        NativeManager::resetForTests();
        game::SoundManager::resetForTests();
        game::PlatformManager::resetForTests();
        // The processor family is set on a process-wide Device; left in place, it would carry over
        // into the next test.
        rt::Device::getInstance().resetForTests();
        ShellFixture::TearDown();
    }
    static NativeApplication& app() { return NativeApplication::getInstance(); }

    // GoogleTest builds a new fixture object for each test, so the call list starts empty.
    std::shared_ptr<RecordingPlatform> platform = std::make_shared<RecordingPlatform>();
};

TEST_F(NativeManagerTest, OnADesktopNothingIsInstalled) {
    rt::Device::getInstance().setProcessorFamily(rt::Device::X86);
    NativeManager::getInstance().setup();
    app().notifyActivate();
    app().notifyDeactivate();
    // notifyKeyDown() tells whether the key's default action was cancelled; false means that
    // nothing claimed the back key.
    EXPECT_FALSE(app().notifyKeyDown(NativeApplication::BACK_KEY));
    // Still true after notifyDeactivate(), which shows that no handler took note of it.
    EXPECT_TRUE(NativeManager::getInstance().activate());
    EXPECT_EQ(app().systemIdleMode(), NativeApplication::NORMAL);
    EXPECT_TRUE(platform->calls.empty());
}

TEST_F(NativeManagerTest, OnAPhoneTheBackgroundSilencesAndLetsTheDeviceSleep) {
    rt::Device::getInstance().setProcessorFamily(rt::Device::ARM);
    auto& sound = game::SoundManager::getInstance();
    auto& facade = game::PlatformManager::getInstance();
    NativeManager::getInstance().setup();
    // setup() itself switches to keep-awake, before the first activation arrives.
    EXPECT_EQ(app().systemIdleMode(), NativeApplication::KEEP_AWAKE);
    EXPECT_TRUE(app().autoExit());

    // One notification and the state expected after it. The steps share one manager and one
    // adapter, so calls is the whole log so far and not what the step adds: the deactivation still
    // expects the one earlier sdkUpdateInfo, and the second activation expects two.
    struct Step {
        const char* name;
        void (NativeApplication::*notify)();
        bool active;
        std::string_view idle;
        std::vector<std::string> calls;
    };
    for (const Step& step : {Step{"activate",
                                  &NativeApplication::notifyActivate,
                                  true,
                                  NativeApplication::KEEP_AWAKE,
                                  {"sdkUpdateInfo"}},
                             Step{"deactivate",
                                  &NativeApplication::notifyDeactivate,
                                  false,
                                  NativeApplication::NORMAL,
                                  {"sdkUpdateInfo"}},
                             Step{"activate again",
                                  &NativeApplication::notifyActivate,
                                  true,
                                  NativeApplication::KEEP_AWAKE,
                                  {"sdkUpdateInfo", "sdkUpdateInfo"}}}) {
        SCOPED_TRACE(step.name);
        (app().*step.notify)();
        // The manager's flag, the sound, the facade's resume flag and the idle mode must switch
        // together at each step.
        EXPECT_EQ(NativeManager::getInstance().activate(), step.active);
        EXPECT_EQ(sound.enanble(), step.active);
        EXPECT_EQ(facade.platformStateResume(), step.active);
        EXPECT_EQ(app().systemIdleMode(), step.idle);
        EXPECT_EQ(platform->calls, step.calls);
    }
}

TEST_F(NativeManagerTest, OnAPhoneTheBackKeyAsksTheChannelToQuit) {
    rt::Device::getInstance().setProcessorFamily(rt::Device::ARM);
    NativeManager::getInstance().setup();
    // An ordinary key is tried first, while the call list is still empty, to show that the handler
    // leaves it alone.
    EXPECT_FALSE(app().notifyKeyDown('A'));
    EXPECT_TRUE(platform->calls.empty());
    EXPECT_TRUE(app().notifyKeyDown(NativeApplication::BACK_KEY));  // the default action is cancelled
    EXPECT_EQ(platform->calls, (std::vector<std::string>{"sdkExit(true)"}));
}

TEST_F(NativeManagerTest, TheExitDialogQuitsOnlyByItsOkButton) {
    setUpDialogs();
    // Refusal comes first because nothing resets the exit request or the call list between the
    // rounds; after an OK they could no longer show that a refusal changes nothing.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        NativeManager::getInstance().exit("Bye");
        ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
        auto render = standard(engine::JAlert::openAlerts()[0]);
        EXPECT_EQ(render->title()->text(), "Hint");
        EXPECT_EQ(render->content()->text(), "Bye");
        EXPECT_EQ(engine::JAlert::openAlerts()[0]->parent(), alertLayer.get());
        // The answer travels as the CLOSE event's data: the OK id in the second round, and 0,
        // which is not OK, in the first.
        render->dispatchEventWith(engine::IAlertRender::CLOSE, false, ok ? engine::JAlert::OK : 0u);
        EXPECT_FALSE(engine::JAlert::hasOne());
        EXPECT_EQ(app().exitRequested(), ok);
        // The user has already answered, so the adapter's exit is called with the question flag
        // off.
        EXPECT_EQ(platform->calls,
                  ok ? std::vector<std::string>{"sdkExit(false)"} : std::vector<std::string>{});
    }
}

// The base adapter's exit asks first and quits on OK.
TEST_F(NativeManagerTest, TheBaseAdaptersExitAsksFirst) {
    setUpDialogs();
    // Replaces the recording adapter from SetUp, whose sdkExit() merely notes the call, with the
    // base class, whose exit opens the dialog.
    game::PlatformManager::resetForTests(std::make_shared<game::Platform>());
    // With the flag off no dialog opens. The first round below still expects no exit request, so
    // this call must not make one either.
    game::PlatformManager::getInstance().sdkExit(false);
    EXPECT_FALSE(engine::JAlert::hasOne());
    for (uint32_t button : {engine::JAlert::CANNEL, engine::JAlert::OK}) {
        // Leaving the argument out means true, so the question is asked.
        game::PlatformManager::getInstance().sdkExit();
        ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
        auto render = standard(engine::JAlert::openAlerts()[0]);
        EXPECT_EQ(render->content()->text(), "remind");  // the language has no tempWord289
        EXPECT_EQ(render->btnDatas().size(), 2u);
        render->dispatchEventWith(engine::IAlertRender::CLOSE, false, button);
        EXPECT_EQ(app().exitRequested(), button == engine::JAlert::OK);
    }
}

}  // namespace
