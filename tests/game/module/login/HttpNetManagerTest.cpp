// The gateway client against the test peer's gateway: what each operation
// sends, where answers and faults go, and the count of failed calls.

#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "runtime/app/Log.h"
#include "runtime/codec/Json.h"

namespace {

using game::HttpNetManager;
using logintest::GatewayAnswer;
using rt::Value;

std::string show(const std::vector<Value>& values) {
    return rt::Json::stringify(Value::array(values));
}

// Adds helpers to the sign-in fixture that take the gateway client through a single outcome and
// wait until it is settled, so that tests can string failures, answers and faults together in a
// fixed order.
class HttpNetManagerTest : public logintest::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A skip in the base set-up returns from that function alone, and peer is still null at
        // this point.
        if (IsSkipped()) return;
        engine::GameConfig::SERVER_ID = "12";
        engine::GameConfig::PLATFORM_LOGIN_DATA = R"({"userName":"tester"})";
        engine::GameConfig::GAME_USERNAME = "g1";
    }
    HttpNetManager& gateway() { return HttpNetManager::getInstance(); }
    // A responder that counts what reaches it.
    HttpNetManager::Responder counting() {
        return {[this](const Value& v) { results.push_back(v); },
                [this](const Value& v) { faults.push_back(v); }};
    }
    // One account check whose call fails to come back.
    void failOnce() {
        peer->gateway().failCalls("getImeiResult");
        // Both counts are taken before the call. The pending count is compared with its earlier
        // value and not with zero, because a test may hold another call open meanwhile: with one
        // held, it goes 1, 2, 1.
        const size_t received = peer->gateway().calls().size();
        const size_t pending = gateway().pendingCalls();
        gateway().imei({}, "x");
        ASSERT_TRUE(pump([&] {
            return peer->gateway().calls().size() > received && gateway().pendingCalls() == pending;
        }));
    }
    // Replaces the failing behaviour that failOnce() left on the peer for the same method. It
    // waits until no call is pending at all, so it doesn't suit a test that holds another call
    // open.
    void answerOnce() {
        peer->gateway().answer("getImeiResult", 0);
        gateway().imei(counting(), "x");
        ASSERT_TRUE(pump([&] { return gateway().pendingCalls() == 0; }));
    }

    // Runs the outcomes in order and counts the ending dialogs that opened;
    // a newer one replaces the one before.
    size_t dialogsShownBy(const std::string& outcomes) {
        size_t dialogs = 0;
        // Holding the last dialog keeps its memory in use, so a newer dialog can't turn up at the
        // same address and be missed.
        std::shared_ptr<engine::JAlert> last;
        for (char outcome : outcomes) {
            if (outcome == 'F') failOnce();
            if (outcome == 'A') answerOnce();
            if (outcome == 'R') {
                peer->gateway().fault("getImeiResult");
                gateway().imei(counting(), "x");
                EXPECT_TRUE(pump([&] { return gateway().pendingCalls() == 0; }));
            }
            const auto& open = engine::JAlert::openAlerts();
            EXPECT_LE(open.size(), 1u);
            // A dialog that stays open over later outcomes counts once: in "FFFFFFF" it opens at
            // the fourth F and is still `last` at the seventh.
            if (!open.empty() && open.back() != last) {
                ++dialogs;
                last = open.back();
            }
        }
        return dialogs;
    }

    // Filled by the responders of counting(); resetting HttpNetManager within a test does not
    // empty them.
    std::vector<Value> results;
    std::vector<Value> faults;
};

TEST_F(HttpNetManagerTest, EachOperationCallsItsRemoteMethodWithTheSettingsOfTheMoment) {
    game::PusherConfig::CLIENT_AUDIT = 1;
    struct Case {
        const char* method;
        std::function<void(HttpNetManager&, HttpNetManager::Responder)> invoke;
        std::vector<Value> args;
    };
    // Expected arguments stand in the order sent. "12" is SERVER_ID, "g1" is GAME_USERNAME, and
    // "qv", "7" and "android" are the PLATFORM, CHANNEL and OS from LoginFixture::SetUp().
    const Case cases[] = {
        {"getImeiResult", [](auto& g, auto r) { g.imei(r, "tester"); }, {"tester"}},
        // The platform user name is not known yet: "0.0" stands for it.
        {"getServerList", [](auto& g, auto r) { g.getServerList(r); }, {"0.0", "android", "1"}},
        {"login",
         [](auto& g, auto r) { g.login(r); },
         {R"({"userName":"tester"})", "12", "qv", "7", "android", "0.0"}},
        {"getGameRoleServerInfo", [](auto& g, auto r) { g.getGameRoleServerInfo(r); }, {"qv", "g1", 1}},
        {"getAnnouncementInfo", [](auto& g, auto r) { g.announcementInfo(r, "3", "2"); }, {"3", "2"}},
        {"getVersion", [](auto& g, auto r) { g.getVersion(r); }, {"qv", "android", "0.0"}},
        {"verification",
         [](auto& g, auto r) { g.verification("acc123", "d1g3st", r); },
         {"acc123", "d1g3st", "qv"}},
        {"register",
         [](auto& g, auto r) { g.veriRegister("acc123", "d1g3st", r); },
         {"acc123", "d1g3st", "qv", "7"}},
        {"GetCreateOrder", [](auto& g, auto r) { g.getPayUserOrderInfo(r, "p", "c"); }, {"p", "c"}},
        {"pay", [](auto& g, auto r) { g.pay("{}", "qv", r); }, {"{}", "qv"}},
        {"getPayResult", [](auto& g, auto r) { g.getStatus("o1", r); }, {"o1"}},
        {"getAllOrderInfo", [](auto& g, auto r) { g.getHistory(r); }, {""}},
    };
    for (const auto& c : cases) {
        peer->gateway().answer(c.method, "ok");
        c.invoke(gateway(), counting());
        ASSERT_TRUE(awaitCall(c.method)) << c.method;
        const auto call = peer->gateway().calls(c.method).back();
        EXPECT_EQ(call.target, std::string("Sarnholt.") + c.method);
        EXPECT_EQ(call.args, c.args) << c.method << ": " << show(call.args);
    }
    // awaitCall() returns once the peer has the request; the answers may still be on their way.
    ASSERT_TRUE(pump([&] { return results.size() == std::size(cases); }));

    // Once the platform user name is known it stands in their place.
    engine::GameConfig::PLATFORM_USERNAME = "tester";
    gateway().getServerList(counting());
    gateway().getHistory(counting());
    // The table has already made one call of this method, so the total to wait for is 2.
    ASSERT_TRUE(awaitCall("getAllOrderInfo", 2));
    EXPECT_EQ(peer->gateway().calls("getServerList").back().args,
              (std::vector<Value>{"tester", "android", "1"}));
    EXPECT_EQ(peer->gateway().calls("getAllOrderInfo").back().args, (std::vector<Value>{"tester"}));
}

TEST_F(HttpNetManagerTest, ResultsAndFaultsReachTheirOwnCallsHandlers) {
    peer->gateway().answer("getImeiResult", 0);
    peer->gateway().fault("getServerList", "no list today");
    gateway().imei(counting(), "tester");
    gateway().getServerList(counting());
    ASSERT_TRUE(pump([&] { return results.size() + faults.size() == 2; }));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], Value(0));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0]["description"], Value("no list today"));
    // A fault is an answer too: the gateway was reached, so it doesn't count as a failed call.
    EXPECT_EQ(gateway().failCount(), 0u);
}

// Failures in a row count up, and an answer or a fault starts the count again. "FFFFAFFFF" shows a
// dialog at the fourth F, is set back by A, and shows another at the last F. "FFFAF" gets to
// three, then to one, and shows none.
TEST_F(HttpNetManagerTest, OnlyEveryFourthFailedCallInARowShowsTheEndingDialog) {
    // F: a call that does not come back; A: an answer; R: a fault answer.
    const std::pair<const char*, size_t> cases[] = {{"FFF", 0},      {"FFFF", 1},    {"FFFAF", 0},
                                                    {"FFFRF", 0},    {"FFFFFFF", 1}, {"FFFFFFFF", 2},
                                                    {"FFFFAFFFF", 2}};
    for (const auto& [outcomes, dialogs] : cases) {
        // The failure count and the open dialogs outlast a case, so both are cleared before the
        // next one.
        HttpNetManager::resetForTests();
        engine::JAlert::closeAll();
        EXPECT_EQ(dialogsShownBy(outcomes), dialogs) << outcomes;
        EXPECT_FALSE(exited()) << outcomes;
    }
}

TEST_F(HttpNetManagerTest, AFailedCallReachesItsOwnFailedHandlerUnlessItEndsTheApp) {
    peer->gateway().failCalls("getServerList");
    peer->gateway().answer("getImeiResult", 0);
    std::vector<std::string> failed;
    auto responder = [&](const char* name) {
        HttpNetManager::Responder r = counting();
        // The list is captured by reference and so must outlive the calls; `name` is a copied
        // pointer to a literal.
        r.failed = [&failed, name] { failed.push_back(name); };
        return r;
    };
    // Two calls in flight: only the one that fails hears of it.
    gateway().imei(responder("check"), "x");
    gateway().getServerList(responder("list 1"));
    ASSERT_TRUE(pump([&] { return gateway().pendingCalls() == 0; }));
    EXPECT_EQ(failed, std::vector<std::string>{"list 1"});
    EXPECT_EQ(results.size(), 1u);
    // Of four failures in a row, the first three are offered; the fourth ends the app instead.
    HttpNetManager::resetForTests();
    // The reset above matters as much as this: with the failure of "list 1" still counted, the
    // third call here could already be the fourth in the row.
    failed.clear();
    for (const char* name : {"1", "2", "3", "4"}) {
        gateway().getServerList(responder(name));
        ASSERT_TRUE(pump([&] { return gateway().pendingCalls() == 0; }));
    }
    EXPECT_EQ(failed, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{"The network failed"});
}

TEST_F(HttpNetManagerTest, ClosingTheEndingDialogQuits) {
    ASSERT_EQ(dialogsShownBy("FFFF"), 1u);
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{"The network failed"});
    // The dialog hangs on the layer that the set-up handed to AlertLogic.
    EXPECT_EQ(engine::JAlert::openAlerts().back()->parent(), top.get());
    EXPECT_FALSE(exited());
    pressOk();
    EXPECT_TRUE(exited());
}

TEST_F(HttpNetManagerTest, CallsStillOutstandingAreAnsweredAfterTheDialogShows) {
    peer->gateway().hold("getServerList");
    gateway().getServerList(counting());
    ASSERT_TRUE(awaitCall("getServerList"));
    // The held call stays pending all the while, which failOnce() allows for.
    for (int i = 0; i < 4; ++i) failOnce();
    ASSERT_TRUE(engine::JAlert::hasOne());
    // Showing the dialog cancels nothing: the held call, once released, still brings its result to
    // its handler.
    peer->gateway().answer("getServerList", "[]");
    peer->gateway().releaseHeld();
    ASSERT_TRUE(pump([&] { return !results.empty(); }));
    EXPECT_EQ(results[0], Value("[]"));
}

TEST_F(HttpNetManagerTest, WithoutAGatewayAddressACallIsACountedFailure) {
    HttpNetManager::resetForTests();
    engine::GameConfig::HTTP_URL.clear();
    rt::LogCapture log;
    HttpNetManager::Responder responder = counting();
    bool failed = false;
    responder.failed = [&failed] { failed = true; };
    // With no address the call fails inside imei() itself, so the checks follow without pumping.
    gateway().imei(responder, "tester");
    EXPECT_EQ(gateway().failCount(), 1u);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(faults.empty());
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log.contains("[ERROR] gateway call getImeiResult not sent"));
    // The address of the moment it was made stays with the connection.
    engine::GameConfig::HTTP_URL = peer->gateway().url();
    // A later change of the address has no effect until the manager is made anew, which is why
    // tests reset it when they change the URL.
    EXPECT_EQ(gateway().url(), "");
}

}  // namespace
