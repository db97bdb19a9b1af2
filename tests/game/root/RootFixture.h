#pragma once

// The whole client on a headless app: the main class on the stage of a
// 1136 x 640 offscreen app, the sample app folder (or a copy of it to spoil),
// a fresh documents folder, and frames of 1/60 s on the virtual clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/FPS.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/LabelGauge.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/manager/PanelManager.h"
#include "engine/particle/ParticleBasePool.h"
#include "engine/particle/PexPool.h"
#include "game/CoreLogic.h"
#include "game/Game.h"
#include "game/GameData.h"
#include "game/GameShutdown.h"
#include "game/SarnholtGame.h"
#include "game/com/update/Pusher.h"
#include "game/common/ViewManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/core/ErrorAlert.h"
#include "game/core/SocketLogic.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/loading/LoadHint.h"
#include "game/customUI/loading/LoginLoading.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/login/LoginMain.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/core/CommonNet.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/session/LoginData.h"
#include "game/net/session/PusherConfig.h"
#include "game/platform/AnalyticsManager.h"
#include "game/platform/NativeManager.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/pellam/PellamExtension.h"
#include "game/pusher/PusherFecade.h"
#include "game/sound/SoundManager.h"
#include "runtime/app/App.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/display/Stage.h"
#include "runtime/ext/DesktopExtensions.h"
#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/io/AppFolders.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

namespace roottest {

namespace fs = std::filesystem;

// Every piece of process state the start-up writes, back to its start: what the
// client's shutdown releases, and the settings.
inline void resetProcessState() {
    game::GameShutdown::releaseForNewStart();
}

// The gauge of the loading scene, once it is built.
inline std::shared_ptr<engine::LabelGauge> loadingGauge() {
    const auto& scene = game::LoginLoading::getInstance();
    for (int i = 0; i < scene->numChildren(); ++i)
        if (auto gauge = std::dynamic_pointer_cast<engine::LabelGauge>(scene->getChildAt(i))) return gauge;
    return nullptr;
}

class RootFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr int MAX_FRAMES = 3000;

    void SetUp() override {
        resetProcessState();
        ASSERT_FALSE(testsupport::sampleAppDir().empty());
        ASSERT_TRUE(fs::exists(fs::path(testsupport::sampleAppDir()) / game::GameData::SETTINGS_FILE));
        useAppFolder(testsupport::sampleAppDir());
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
        app = std::make_unique<rt::App>(rt::AppOptions{.width = 1136, .height = 640, .headless = true});
    }

    void TearDown() override {
        // As the client's shutdown ends it: taken off and disposed, so that every view leaves the
        // services it joined.
        if (main) {
            main->removeFromParent();
            main->dispose();
        }
        main.reset();
        resetProcessState();
        app.reset();
        rt::AppFolders::getInstance().resetForTests();
    }

    // The client reads this folder, with its own settings file.
    void useAppFolder(const fs::path& folder) {
        rt::AppFolders::getInstance().setAppFolder(folder);
        game::GameData::resetForTests();
        game::GameData::loadSettings(folder / game::GameData::SETTINGS_FILE);
    }
    // A copy of the sample app folder, to take files away from.
    fs::path copySampleApp() {
        fs::path copy = fs::path(spare.path()) / ("app" + std::to_string(++_copies));
        fs::copy(testsupport::sampleAppDir(), copy, fs::copy_options::recursive);
        useAppFolder(copy);
        return copy;
    }
    void set(const std::string& key, const std::string& value) {
        ASSERT_EQ(game::GameData::set(key, value), std::nullopt) << key;
    }

    // The runtime hands the app its main class; the SDK stand-ins are those of the desktop build.
    void start() {
        rt::DesktopExtensions::install({.publisherLoginData = game::GameData::settings().loginData});
        main = std::make_shared<game::SarnholtGame>(*app);
        app->stage().addChild(main);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) app->advanceFrame(FRAME);
    }
    // Frames until `done` holds (checked after each frame); false after MAX_FRAMES.
    bool frameUntil(const std::function<bool()>& done) {
        for (int i = 0; i < MAX_FRAMES; ++i) {
            if (done()) return true;
            app->advanceFrame(FRAME);
        }
        return done();
    }
    double seconds() const { return static_cast<double>(app->frameCount()) * FRAME; }

    game::Game* root() const { return main ? main->game().get() : nullptr; }
    bool loginShown() const { return root() && root()->loginShows() > 0; }
    bool toLoginScreen() {
        return frameUntil([this] { return loginShown(); });
    }

    testsupport::TempDir documents;
    testsupport::TempDir spare;
    std::unique_ptr<rt::App> app;
    std::shared_ptr<game::SarnholtGame> main;

private:
    int _copies = 0;
};

}  // namespace roottest
