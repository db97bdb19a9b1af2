// The desktop's stand-ins of the native SDKs answer as the SDKs do, between frames.

#include <gtest/gtest.h>

#include "runtime/app/Log.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/ext/DesktopExtensions.h"
#include "runtime/ext/ExtensionContext.h"
#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/ext/StatusEvent.h"

namespace {

using rt::DesktopExtensions;
using rt::ExtensionContext;
using rt::ExtensionRegistry;

// Collects the statuses of the contexts a test opens in one list, in order of arrival.
class DesktopExtensionsTest : public ::testing::Test {
protected:
    // Installed extensions and the exit request live in process-wide singletons and would carry
    // over into the next test. The scoped listeners are destroyed only after this, with the
    // fixture's members.
    void TearDown() override {
        ExtensionRegistry::getInstance().resetForTests();
        rt::NativeApplication::resetForTests();
    }
    // Opens the extension and records its statuses as "level:code".
    std::shared_ptr<ExtensionContext> open(const char* id) {
        // Null when no extension has this id. No listener is added then, and null goes back to the
        // caller to check.
        auto context = ExtensionContext::createExtensionContext(id, "");
        if (context)
            listeners.emplace_back(context->addEventListener(rt::StatusEvent::STATUS, [this](rt::Event& e) {
                const auto& status = static_cast<rt::StatusEvent&>(e);
                statuses.push_back(status.level() + ":" + status.code());
            }));
        return context;
    }

    std::vector<std::string> statuses;
    // Keeps the listeners registered for the whole test; dropping an entry would end its
    // recording.
    std::vector<rt::ScopedListener> listeners;
};

TEST_F(DesktopExtensionsTest, ThePublisherSdkIsReadyAndSignsInWithTheConfiguredAnswer) {
    DesktopExtensions::install({.publisherLoginData = R"({"userName":"tester","token":"T0k3n"})"});
    auto sdk = open(DesktopExtensions::PUBLISHER_ID);
    ASSERT_TRUE(sdk);
    rt::LogCapture log;
    sdk->call("init", {101, "key", "", false, true});
    sdk->call("login", {"1"});
    EXPECT_TRUE(statuses.empty()) << "the answers come at the next poll";
    ExtensionRegistry::getInstance().poll();
    EXPECT_EQ(statuses, (std::vector<std::string>{"INITSUCCESS:",
                                                  R"(LOGINSUCCESS:{"userName":"tester","token":"T0k3n"})"}));
    // The token reaches the listener in the status but must not show up in any log line.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("T0k3n"), std::string::npos) << line;

    statuses.clear();
    // Works on the context that is already open: the next login uses the new answer without
    // another install.
    DesktopExtensions::setPublisherLoginData("");
    sdk->call("login", {"1"});
    ExtensionRegistry::getInstance().poll();
    EXPECT_EQ(statuses, std::vector<std::string>{"LOGINFAIL:"});

    // Shows that neither init nor login asked for the exit. The call below takes effect at once,
    // without a poll.
    EXPECT_FALSE(rt::NativeApplication::getInstance().exitRequested());
    sdk->call("exit");
    EXPECT_TRUE(rt::NativeApplication::getInstance().exitRequested());
}

TEST_F(DesktopExtensionsTest, TheUpdateServiceLogsNotificationsAndInstallsNothing) {
    DesktopExtensions::install({});
    auto pusher = open(DesktopExtensions::PUSHER_ID);
    ASSERT_TRUE(pusher);
    rt::LogCapture log;
    pusher->call("ane_push", {"Done", "The wall is repaired"});
    EXPECT_TRUE(log.contains("local notification: Done The wall is repaired"));
    pusher->call("ane_update", {"https://dl.example/Game.apk"});
    ExtensionRegistry::getInstance().poll();
    // The status names the refused call, and the notification above sent no status of its own.
    EXPECT_EQ(statuses, std::vector<std::string>{"unsupported:ane_update"});
    EXPECT_TRUE(open(DesktopExtensions::ANALYTICS_ID));
}

}  // namespace
