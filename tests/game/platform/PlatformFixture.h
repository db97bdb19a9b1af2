#pragma once

// The platform layer's tests: the shell's fixture with dialogs, fresh
// platform state, the desktop stand-ins of the native SDKs (recording every
// call) and a player with a city as a signed-in game has them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameConfig.h"
#include "game/LoginOutManager.h"
#include "game/com/update/Pusher.h"
#include "game/core/ShellFixture.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/data/CityData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/net/session/PusherConfig.h"
#include "game/platform/AnalyticsManager.h"
#include "game/platform/Platform.h"
#include "game/platform/PlatformConfig.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/pellam/PellamExtension.h"
#include "runtime/app/Clock.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/ext/DesktopExtensions.h"
#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/ext/StandInExtension.h"

namespace platformtest {

inline const char* const kAppKey = "0123456789abcdef0123456789abcdef";

inline void resetPlatformState() {
    game::PlatformManager::resetForTests();
    game::Platform::imeiHook = nullptr;
    game::PellamExtension::resetForTests();
    game::Pusher::resetForTests();
    game::AnalyticsManager::resetForTests();
    game::PusherConfig::resetForTests();
    game::PlatformConfig::resetForTests();
    game::CityData::resetForTests();
    engine::GameConfig::resetForTests();
    rt::ExtensionRegistry::getInstance().resetForTests();
    rt::NativeApplication::resetForTests();
    rt::Clock::resetForTests();
}

class PlatformFixture : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        resetPlatformState();
        setUpDialogs();
        game::LoginOutManager::enrollWithPlatform();  // as the game's start-up does
        game::LoginNetLogic::enrollWithPlatform();
        rt::DesktopExtensions::install({.publisherLoginData = R"({"userName":"tester"})"});
        game::PlatformConfig::PELLAM_APP_ID = 101;
        game::PlatformConfig::PELLAM_APP_KEY = kAppKey;
    }
    void TearDown() override {
        resetPlatformState();
        game::InterFaceManager::getInstance().resetForTests();
        ShellFixture::TearDown();
    }

    // The facade with the adapter of that platform code.
    static game::PlatformManager& facadeFor(const std::string& code) {
        engine::GameConfig::PLATFORM = code;
        game::PlatformManager::resetForTests();
        game::PlatformManager::getInstance().initialize();
        return game::PlatformManager::getInstance();
    }
    // Delivers the statuses the SDK stand-ins hold, as the next frame does.
    static void poll() { rt::ExtensionRegistry::getInstance().poll(); }
    static std::shared_ptr<rt::StandInExtension> publisherSdk() {
        return rt::ExtensionRegistry::getInstance().standIn(rt::DesktopExtensions::PUBLISHER_ID);
    }
    // A signed-in player: id 77, hero "Ardan" at level 9, home server group 3
    // now standing in group 12, 500 gold, alliance 41, in city 1024.
    static void signedInPlayer() {
        auto player = std::make_shared<game::PlayerVo>();
        player->id = 77;
        player->hero.heroName = "Ardan";
        player->hero.lev = 9;
        player->oldServerGroup = 3;
        player->serverGroup = 12;
        player->cash = 500;
        player->allianceId = 41;
        game::CityData::player = player;
        auto city = std::make_shared<game::CityDataFull>();
        city->cityId = 1024;
        game::CityData::cityDataFull = city;
    }
    static std::vector<rt::Value> args(const std::string& call) {
        for (const rt::ExtensionCall& c : publisherSdk()->calls())
            if (c.name == call) return c.args;
        return {};
    }
};

}  // namespace platformtest
