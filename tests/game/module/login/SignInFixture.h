#pragma once

// The sign-in tests that run the login screen: a LoginMain on the stage with
// its notice band, initialised as the game root does, signing in through the
// publisher's adapter against the desktop stand-in of its SDK with a login
// answer of its own, and helpers that walk the road.

#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "game/customUI/alert/NoticeAlertRender.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/module/login/LoginMain.h"
#include "game/module/login/view/Login.h"
#include "game/module/login/view/SDKLoginButton.h"
#include "game/platform/PlatformConfig.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/codec/Json.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/ext/DesktopExtensions.h"

namespace logintest {

using engine::GameConfig;
using game::LoginMain;
using rt::Value;

// The publisher SDK's login answer in these tests, as the adapter passes it on.
inline const char* const kLoginData = R"({"userName":"tester","token":"T0k3n-s3cret"})";

class SignInFixture : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        if (IsSkipped()) return;
        GameConfig::PLATFORM = "pellam";
        game::PlatformConfig::PELLAM_APP_KEY = "0123456789abcdef0123456789abcdef";
        rt::DesktopExtensions::install({.publisherLoginData = kLoginData});
        game::PlatformManager::getInstance().initialize();
        game::PlatformManager::getInstance().sdkInit(nullptr);
        ASSERT_TRUE(pump([] { return game::PlatformManager::getInstance().inited(); }));
        main = std::make_shared<LoginMain>();
        driver.stage()->addChildAt(main, 0);
        main->initGameHint();
        main->initialize();
        statuses.clear();
        main->setCallBack([this](const std::string& text) { statuses.push_back(text); });
    }
    void TearDown() override {
        if (main) main->dispose();
        main.reset();
        LoginFixture::TearDown();
    }

    // The publisher SDK's next sign-in answers with this login answer.
    static void signInAs(const std::string& loginData) {
        rt::DesktopExtensions::setPublisherLoginData(loginData);
    }
    // The start button: the SDK stand-in hands its login answer over.
    void tapStart() {
        ASSERT_TRUE(main->startButton()->visible());
        tapOn(*main->startButton());
    }
    // The list road from the start button to the chooser.
    void startToChooser() {
        auto picks = [&] { return std::count(statuses.begin(), statuses.end(), "Pick a server"); };
        const auto before = picks();
        tapStart();
        ASSERT_TRUE(pump([&] { return picks() > before; }));
        ASSERT_TRUE(main->chooser()->loginButton()->visible());
    }
    bool awaitStatus(const std::string& text) {
        return pump([&] { return !statuses.empty() && statuses.back() == text; });
    }
    void tapChooserLogin() {
        ASSERT_TRUE(main->chooser()->loginButton()->visible());
        tapOn(*main->chooser()->loginButton());
    }
    bool awaitCity() {
        return pump([&] { return cityInits > 0; });
    }
    // The direct road's gateway: the server is assigned.
    void directRoad() { peer->gateway().answer("getImeiResult", 1); }
    // A server state answer for the direct road: the peer's record with these members changed.
    void serverState(const std::vector<std::pair<std::string, Value>>& members,
                     const std::vector<std::string>& dropped = {}) {
        Value record = peer->serverRecord();
        for (const auto& [key, value] : members) record.set(key, value);
        rt::ValueMembers& list = record.asObject()->members;
        for (const auto& key : dropped)
            std::erase_if(list, [&](const auto& member) { return member.first == key; });
        peer->gateway().answer("getGameRoleServerInfo", rt::Json::stringify(record));
    }
    std::vector<std::string> callOrder() const {
        std::vector<std::string> out;
        for (const auto& call : peer->gateway().calls()) out.push_back(call.method);
        return out;
    }
    // The announcement dialog's confirm button, as the player taps it.
    void confirmAnnouncement() {
        auto render = std::dynamic_pointer_cast<game::NoticeAlertRender>(
            engine::JAlert::openAlerts().back()->itemRender());
        ASSERT_TRUE(render);
        render->button()->dispatchEventWith(engine::JButton::TRIGGERED, true);
    }
    // A new sign-in of the same run, as after an SDK logout: both connections go and the screen is shown
    // again.
    void signInAgain() {
        game::LoginNetLogic::getInstance().disconnectEntranceServer();
        game::LoginNetLogic::getInstance().disconnectGameServer();
        cityInits = 0;
        statuses.clear();
        main->initialize();
    }

    std::shared_ptr<LoginMain> main;
    std::vector<std::string> statuses;
};

}  // namespace logintest
