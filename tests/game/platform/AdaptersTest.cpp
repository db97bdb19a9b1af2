// The channel adapters against the desktop stand-ins of the SDKs: what each
// kind does on readiness, sign-in, logout, exit, purchase and activation.

#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "game/interfaces/IPayGift.h"
#include "game/platform/PlatformLogic.h"
#include "game/platform/PlatformType.h"
#include "game/platform/sdk/channel/ChannelPlatform.h"
#include "runtime/app/Log.h"

namespace {

using game::PlatformManager;

struct GiftList : game::IPayGift {
    int updates = 0;
    void updateGift() override { ++updates; }
};

class AdaptersTest : public platformtest::PlatformFixture {};

// Readiness, sign-in, logout, exit with and without the question, and a
// purchase, for one code of each kind of adapter the factory creates.
TEST_F(AdaptersTest, EachKindOfAdapterAgainstTheSdkStandIns) {
    struct Case {
        const char* code;
        bool ready;                         // the readiness routine ran (after the SDK's answers)
        bool resumed;                       // platformStateResume after sdkInit
        bool silentLog;                     // no error line about a missing SDK
        bool loginReached;                  // the start button was hidden and the account check began
        bool logoutRan;                     // sdkLoginOut logged the game out
        bool askedToQuit;                   // sdkExit(true) showed the quit confirmation
        std::vector<std::string> sdkCalls;  // the publisher SDK's calls, in order
    };
    const Case cases[] = {
        {"qv", true, true, true, false, true, true, {}},
        {"a01", false, true, false, false, false, false, {}},  // aggregator-based
        {"a10", false, true, false, false, false, true, {}},   // with the quit confirmation
        {"a16", false, false, false, false, false, true, {}},  // its initialisation does nothing
        {"a17", false, true, false, false, false, false, {}},  // without any exit
        {"pellam", true, true, true, true, false, false, {"init", "login", "exit", "exit", "pay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        publisherSdk()->clearCalls();
        engine::JAlert::closeAll();
        signedInPlayer();
        rt::LogCapture log;
        PlatformManager& facade = facadeFor(c.code);
        int ready = 0;
        std::vector<bool> button;
        facade.sdkInit([&] { ++ready; });
        EXPECT_EQ(facade.platformStateResume(), c.resumed);
        poll();
        EXPECT_EQ(ready > 0, c.ready);
        EXPECT_EQ(facade.inited(), c.ready);
        EXPECT_EQ(log.contains("has no SDK in this build"), !c.silentLog);

        facade.sdkBackLogin([&](bool show) { button.push_back(show); });
        facade.sdkLogin();
        poll();
        EXPECT_EQ(button == std::vector<bool>{false}, c.loginReached);
        EXPECT_EQ(engine::GameConfig::PLATFORM_USERNAME == "tester", c.loginReached);

        const int readyBefore = ready;
        facade.sdkLoginOut();
        EXPECT_EQ(log.contains("LoginOutManager: logout"), c.logoutRan);
        EXPECT_EQ(ready > readyBefore, c.logoutRan);

        facade.sdkExit(false);
        EXPECT_FALSE(engine::JAlert::hasOne());
        facade.sdkExit(true);
        EXPECT_EQ(engine::JAlert::hasOne(), c.askedToQuit);

        game::PlatformLogic::payment(7, 600);
        EXPECT_EQ(publisherSdk()->callNames(), c.sdkCalls);
        facade.setInited(false);
        engine::GameConfig::PLATFORM_USERNAME.clear();
    }
}

TEST_F(AdaptersTest, OnlyTheGiftListGroupRefreshesTheGiftListsOnActivation) {
    GiftList lists[2];
    for (GiftList& list : lists) game::InterFaceManager::getInstance().add(&list);
    for (const auto& row : game::PlatformType::rows()) {
        using A = game::PlatformType::Adapter;
        if (row.adapter == A::Desktop || row.adapter == A::Publisher || row.adapter == A::None) continue;
        SCOPED_TRACE(row.code);
        game::ChannelPlatform adapter(row);
        adapter.sdkUpdateInfo();
        const int expected = row.adapter == A::IosGiftRefresh ? 1 : 0;
        for (GiftList& list : lists) {
            EXPECT_EQ(list.updates, expected);
            list.updates = 0;
        }
    }
    for (GiftList& list : lists) game::InterFaceManager::getInstance().remove(&list);
}

TEST_F(AdaptersTest, TheDesktopAdapterIsReadyInsideItsInitialisation) {
    PlatformManager& facade = facadeFor("qv");
    bool readyInside = false;
    facade.sdkInit([&] { readyInside = PlatformManager::getInstance().inited(); });
    EXPECT_TRUE(readyInside);
    // Without a routine it only marks the SDK ready.
    PlatformManager& again = facadeFor("qv");
    again.sdkInit(nullptr);
    EXPECT_TRUE(again.inited());
    EXPECT_TRUE(again.platformStateResume());
}

TEST_F(AdaptersTest, TheQuitConfirmationQuitsOnlyOnOk) {
    engine::Pools::language = std::make_shared<rt::XmlTree>(
        rt::XmlTree::parse("<language><alert><title><hint>Hint</hint></title></alert><tempWord289>Quit?</"
                           "tempWord289></language>"));
    PlatformManager& facade = facadeFor("qv");
    for (uint32_t button : {0u, engine::JAlert::CANNEL, engine::JAlert::OK}) {
        facade.sdkExit();
        ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
        auto render = standard(engine::JAlert::openAlerts()[0]);
        EXPECT_EQ(render->content()->text(), "Quit?");
        render->dispatchEventWith(engine::IAlertRender::CLOSE, false, button);
        EXPECT_FALSE(engine::JAlert::hasOne());
        EXPECT_EQ(rt::NativeApplication::getInstance().exitRequested(), button == engine::JAlert::OK)
            << button;
    }
}

}  // namespace
