// The analytics and the update-and-push wrappers: the calls they make on
// their extensions, the status reports they pass on, and doing nothing
// without the extension.

#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "game/com/update/ANESyncEvent.h"
#include "game/com/update/DrevPusher.h"
#include "game/platform/AnalyticsExtension.h"
#include "runtime/app/Log.h"

namespace {

using rt::Value;
using Timing = rt::StandInExtension::Timing;

class ExtensionWrappersTest : public platformtest::PlatformFixture {
protected:
    static std::shared_ptr<rt::StandInExtension> standIn(const char* id) {
        return rt::ExtensionRegistry::getInstance().standIn(id);
    }
};

TEST_F(ExtensionWrappersTest, AnalyticsMakesOneCallPerOperation) {
    auto& manager = game::AnalyticsManager::getInstance();
    manager.initialize();
    // initialize() alone already issues "init", so that call holds index 0 and the four operations
    // below land at indices 1 to 4.
    EXPECT_EQ(standIn(rt::DesktopExtensions::ANALYTICS_ID)->callNames(), std::vector<std::string>{"init"});
    auto& extension = manager.extension();
    extension.gameOver();
    extension.onEvent("battle", "won");
    extension.onEventBegin("march");
    extension.onEventEnd("march");
    const auto& calls = standIn(rt::DesktopExtensions::ANALYTICS_ID)->calls();
    // ASSERT rather than EXPECT, because calls[4] would run past the end of a shorter list.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[2].name, "event");
    EXPECT_EQ(calls[2].args, (std::vector<Value>{"battle", "won"}));
    EXPECT_EQ(calls[4].name, "eventEnd");
    EXPECT_EQ(calls[4].args, std::vector<Value>{"march"});
}

TEST_F(ExtensionWrappersTest, WithoutTheirExtensionsTheWrappersDoNothing) {
    // Empties the registry that SetUp filled. It comes before the wrappers are used, so that they
    // find nothing to connect to.
    rt::ExtensionRegistry::getInstance().resetForTests();
    game::AnalyticsManager::getInstance().initialize();
    EXPECT_FALSE(game::AnalyticsManager::getInstance().extension().available());
    game::Pusher& pusher = game::Pusher::getInstance();
    EXPECT_FALSE(pusher.sdk().available());
    // No expectation follows these three calls: they pass by returning without a crash or an
    // exception.
    pusher.init();
    pusher.notification("Done", "The wall is repaired");
    pusher.close();
}

TEST_F(ExtensionWrappersTest, ThePusherIssuesItsNativeCalls) {
    game::Pusher& pusher = game::Pusher::getInstance();
    pusher.init();
    pusher.notification("Done", "The wall is repaired");
    // With the message left out the native call still carries two arguments, the second an empty
    // string.
    pusher.notification("Only a title");
    pusher.sdk().tracer->Trace("name", "message");
    // The fields are filled by position, and ane_update receives them in the same order, the
    // closing bool as its ninth argument. Reordering the struct would therefore change the native
    // call.
    game::APKUpdateRequest request{"https://dl.example/Game_p1_1.3.0.apk",
                                   "Game.apk",
                                   "Sarnholt",
                                   "Downloading",
                                   "/docs/root/",
                                   "1.2.0",
                                   "1.3.0",
                                   "Failed",
                                   true};
    pusher.sdk().updater->update(request);
    pusher.close();
    const auto& calls = standIn(game::DrevPusher::EXTENSION_ID)->calls();
    // One native call per wrapper call: init() at 0, the two notifications at 1 and 2, Trace() at
    // 3, update() at 4 and close() at 5.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].name, "ane_init");
    EXPECT_EQ(calls[1].name, "ane_push");
    EXPECT_EQ(calls[1].args, (std::vector<Value>{"Done", "The wall is repaired"}));
    EXPECT_EQ(calls[2].args, (std::vector<Value>{"Only a title", ""}));
    EXPECT_EQ(calls[3].name, "ane_trace");
    EXPECT_EQ(calls[4].name, "ane_update");
    EXPECT_EQ(calls[4].args,
              (std::vector<Value>{"https://dl.example/Game_p1_1.3.0.apk", "Game.apk", "Sarnholt",
                                  "Downloading", "/docs/root/", "1.2.0", "1.3.0", "Failed", true}));
    EXPECT_EQ(calls[5].name, "ane_stopServer");
}

TEST_F(ExtensionWrappersTest, StatusReportsReachTheCallbackAndTheListeners) {
    game::DrevPusher& sdk = game::Pusher::getInstance().sdk();
    std::vector<std::string> seen;
    sdk.setCallBack([&](const std::string& code, const std::string& level) {
        seen.push_back("callback " + code + " " + level);
    });
    auto listener = sdk.addEventListener(game::ANESyncEvent::ANE_SYSC_EVENT, [&](rt::Event& e) {
        // The cast is unchecked, so it relies on events of this type being dispatched as
        // ANESyncEvent objects.
        const auto& sync = static_cast<game::ANESyncEvent&>(e);
        seen.push_back("event " + sync.code + " " + sync.level);
    });
    // Timing::Now delivers before sendStatus() returns, so no poll is needed. Both routes write to
    // one list, which also fixes their order: callback first, then listeners.
    standIn(game::DrevPusher::EXTENSION_ID)->sendStatus("progress", "50", Timing::Now);
    EXPECT_EQ(seen, (std::vector<std::string>{"callback progress 50", "event progress 50"}));

    // The desktop stand-in cannot install a build and says so.
    seen.clear();
    sdk.updater->update({});
    poll();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"callback ane_update unsupported", "event ane_update unsupported"}));

    // dispose() cuts off both the callback and the listener. It also leaves the pusher pointer
    // null, so code that keeps the wrapper must not go through that pointer afterwards.
    sdk.dispose();
    seen.clear();
    standIn(game::DrevPusher::EXTENSION_ID)->sendStatus("after", "dispose", Timing::Now);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(sdk.pusher, nullptr);
}

TEST_F(ExtensionWrappersTest, TheDesktopStandInLogsALocalNotification) {
    // The capture must exist before the notification, or the line would be logged outside it. No
    // init() comes first: a notification reaches the extension without it.
    rt::LogCapture log;
    game::Pusher::getInstance().notification("Done", "The wall is repaired");
    EXPECT_TRUE(log.contains("local notification: Done The wall is repaired"));
}

}  // namespace
