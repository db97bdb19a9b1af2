#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ext/ExtensionContext.h"
#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/ext/StandInExtension.h"
#include "runtime/ext/StatusEvent.h"

namespace {

using rt::ExtensionContext;
using rt::ExtensionRegistry;
using rt::StandInExtension;
using rt::Value;
using Timing = StandInExtension::Timing;

class StandInExtensionTest : public ::testing::Test {
protected:
    void TearDown() override { ExtensionRegistry::getInstance().resetForTests(); }

    // Records "level:code" of every status event a context sends.
    std::vector<std::string> statuses;
    // The listener writes to the fixture's list, so the fixture must outlive any sending. Letting
    // go of the returned plain handle does not remove the listener; calling remove() on it does.
    rt::ListenerHandle listen(ExtensionContext& context) {
        return context.addEventListener("status", [this](rt::Event& e) {
            auto& status = static_cast<rt::StatusEvent&>(e);
            statuses.push_back(status.level() + ":" + status.code());
        });
    }
};

TEST_F(StandInExtensionTest, MissingExtensionGivesNoContext) {
    EXPECT_EQ(ExtensionContext::createExtensionContext("pellamaneas", ""), nullptr);
    EXPECT_FALSE(ExtensionRegistry::getInstance().has("pellamaneas"));
}

TEST_F(StandInExtensionTest, RecordsCallsAndAnswersAsTold) {
    auto standIn = ExtensionRegistry::getInstance().standIn("pellamaneas");
    standIn->answer("login", Value("ok"));
    // The answer is worked out from the arguments at each call, unlike the fixed value above.
    // Without arguments it gives an empty Value.
    standIn->answerWith("echo",
                        [](const std::vector<Value>& args) { return args.empty() ? Value() : args[0]; });

    auto context = ExtensionContext::createExtensionContext("pellamaneas", "");
    ASSERT_EQ(context, standIn);
    // Nothing was set up for "init", so it gives an empty Value, but the call is still recorded.
    EXPECT_EQ(context->call("init", {Value(123), Value("key"), Value(""), Value(false), Value(true)}),
              Value());
    EXPECT_EQ(context->call("login", {Value("12")}), Value("ok"));
    EXPECT_EQ(context->call("echo", {Value(7)}), Value(7));
    EXPECT_EQ(context->call("login", {Value("13")}), Value("ok"));

    EXPECT_EQ(standIn->callNames(), (std::vector<std::string>{"init", "login", "echo", "login"}));
    EXPECT_EQ(standIn->callCount("login"), 2u);
    ASSERT_EQ(standIn->calls()[0].args.size(), 5u);
    EXPECT_EQ(standIn->calls()[0].args[0], Value(123));
    // Index 3 is the second login, after init, login and echo, so each call keeps its own
    // arguments.
    EXPECT_EQ(standIn->calls()[3].args[0], Value("13"));
    standIn->clearCalls();
    EXPECT_TRUE(standIn->calls().empty());
}

TEST_F(StandInExtensionTest, StatusEventsNowOrAtTheNextPoll) {
    auto standIn = ExtensionRegistry::getInstance().standIn("drevAppPusher");
    auto context = ExtensionContext::createExtensionContext("drevAppPusher", "");
    auto handle = listen(*context);

    // The code comes before the level here, while the log shows the level first: "bye", "EXIT" is
    // recorded as "EXIT:bye".
    standIn->statusOnCall("init", "", "INITSUCCESS");
    standIn->statusOnCall("exit", "bye", "EXIT", Timing::Now);
    context->call("init");
    EXPECT_TRUE(statuses.empty());  // a real extension answers later, too
    context->call("exit");
    EXPECT_EQ(statuses, (std::vector<std::string>{"EXIT:bye"}));

    standIn->sendStatus(R"({"uid":"7"})", "LOGINSUCCESS");
    // Counts the two queued statuses, one from the init call and one sent directly. The exit
    // status went out during its call and is not counted again.
    EXPECT_EQ(ExtensionRegistry::getInstance().poll(), 2u);
    EXPECT_EQ(statuses,
              (std::vector<std::string>{"EXIT:bye", "INITSUCCESS:", R"(LOGINSUCCESS:{"uid":"7"})"}));
    EXPECT_EQ(ExtensionRegistry::getInstance().poll(), 0u);
}

TEST_F(StandInExtensionTest, StatusSentFromAListenerWaitsForTheFollowingPoll) {
    auto standIn = ExtensionRegistry::getInstance().standIn("x");
    auto handle = listen(*standIn);
    // Sends while poll is delivering. The check for "FIRST" keeps the listener from answering its
    // own "SECOND" for ever.
    auto again = standIn->addEventListener("status", [&](rt::Event& e) {
        if (static_cast<rt::StatusEvent&>(e).level() == "FIRST") standIn->sendStatus("", "SECOND");
    });
    standIn->sendStatus("", "FIRST");
    // One poll delivers only what was queued when it began, so a listener that keeps sending
    // cannot hold it in a loop.
    EXPECT_EQ(ExtensionRegistry::getInstance().poll(), 1u);
    EXPECT_EQ(statuses, (std::vector<std::string>{"FIRST:"}));
    EXPECT_EQ(ExtensionRegistry::getInstance().poll(), 1u);
    EXPECT_EQ(statuses, (std::vector<std::string>{"FIRST:", "SECOND:"}));
}

TEST_F(StandInExtensionTest, DisposedContextRefusesCallsAndSendsNothing) {
    auto standIn = ExtensionRegistry::getInstance().standIn("x");
    auto handle = listen(*standIn);
    standIn->sendStatus("", "QUEUED");
    // Drops the status queued above, so the next poll has nothing to deliver.
    standIn->dispose();
    EXPECT_THROW(standIn->call("init"), std::logic_error);
    EXPECT_EQ(ExtensionRegistry::getInstance().poll(), 0u);
    // After disposal even an immediate status is silently ignored, whereas a call throws.
    standIn->sendStatus("", "NOW", Timing::Now);
    EXPECT_TRUE(statuses.empty());
}

TEST_F(StandInExtensionTest, RegisteredFactoriesMakeContextsWithTheirType) {
    auto& registry = ExtensionRegistry::getInstance();
    // An empty id and, below, a null factory are refused at registration rather than when a
    // context is asked for.
    EXPECT_THROW(registry.registerExtension("", [](const std::string&) { return nullptr; }),
                 std::invalid_argument);
    EXPECT_THROW(registry.registerExtension("a", nullptr), std::invalid_argument);
    auto standIn = registry.standIn("a");
    ExtensionContext::createExtensionContext("a", "kind");
    EXPECT_EQ(standIn->lastContextType(), "kind");
    EXPECT_EQ(registry.standIn("a"), standIn);
    registry.unregisterExtension("a");
    EXPECT_EQ(ExtensionContext::createExtensionContext("a", ""), nullptr);
    EXPECT_NE(registry.standIn("a"), standIn);
}

}  // namespace
