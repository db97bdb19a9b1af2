/*
 * Tests remote calls over AMF against a gateway on the loopback interface, from the posted packet
 * to the handler that gets the answer. The gateway decodes each request on the server's thread,
 * keeps it for the test and builds a reply through a function the test supplies. On the test's
 * side the outcomes are gathered as results, faults or statuses while the network is polled, and
 * most tests wait until one has arrived. Where a time limit is tested, the clock is moved by hand,
 * after the request has reached the gateway.
 */
#include "runtime/net/AmfRemoting.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>

#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/codec/AmfPacket.h"
#include "runtime/net/Network.h"
#include "support/LoopbackServers.h"

using testsupport::LoopbackHttpRequest;
using testsupport::LoopbackHttpResponse;
using testsupport::pollUntil;

namespace {

// A remoting gateway on the loopback HTTP server: it decodes every posted
// packet and lets the test answer each call message.
class Gateway {
public:
    // Fills the answer to one call; runs on the server's thread.
    using Respond =
        std::function<void(const rt::AmfMessage& call, rt::AmfPacket& answer, LoopbackHttpResponse&)>;

    // The handler registered here captures this, so a Gateway has to stay at one address for as
    // long as its server runs.
    explicit Gateway(Respond respond) : _respond(std::move(respond)) {
        _server.handle(
            "/gateway", [this](const LoopbackHttpRequest& request, LoopbackHttpResponse& response) {
                auto packet = rt::AmfPacket::decode(
                    std::span(reinterpret_cast<const uint8_t*>(request.body.data()), request.body.size()));
                {
                    // The server's thread appends here while the test's thread may be reading
                    // through received(). The lock is released before _respond runs, so a
                    // responder does not hold it.
                    std::lock_guard lock(_mutex);
                    _received.push_back(packet);
                }
                rt::AmfPacket answer;
                // Replying in the caller's version lets the same gateway serve both encodings
                // under test.
                answer.version = packet.version;
                for (const auto& message : packet.messages) _respond(message, answer, response);
                response.headers.emplace_back("Content-Type", "application/x-amf");
                // A body that the responder has already set is sent as it stands. That is how the
                // failure cases send an error page or a broken packet instead of the encoded
                // answer.
                if (response.body.empty()) {
                    auto bytes = answer.encode();
                    response.body.assign(bytes.begin(), bytes.end());
                }
            });
    }

    std::string url() const { return _server.url("/gateway"); }
    // Returns a copy made under the lock, so the test can go through it while more requests
    // arrive.
    std::vector<rt::AmfPacket> received() const {
        std::lock_guard lock(_mutex);
        return _received;
    }
    std::vector<LoopbackHttpRequest> requests() const { return _server.requests(); }

    // The reply is addressed by appending the kind to the call's response URI: a call with "/1"
    // that succeeds is answered to "/1/onResult", one that fails to "/1/onStatus".
    static void answer(rt::AmfPacket& packet, const rt::AmfMessage& call, const char* kind, rt::Value body) {
        packet.messages.push_back(rt::AmfMessage{call.responseUri + kind, "null", std::move(body)});
    }

private:
    Respond _respond;
    mutable std::mutex _mutex;
    std::vector<rt::AmfPacket> _received;
    // Last, so that its threads are stopped before the members they use go.
    testsupport::LoopbackHttpServer _server;
};

// The result, fault and status reports of one connection.
struct Reports {
    // The handlers below hold a pointer to this object, so it must not be moved or destroyed while
    // polling can still run them.
    std::vector<rt::Value> results, faults, statuses;
    rt::AmfRemoting::ResultHandler onResult() {
        return [this](const rt::Value& v) { results.push_back(v); };
    }
    rt::AmfRemoting::FaultHandler onFault() {
        return [this](const rt::Value& v) { faults.push_back(v); };
    }
    void listen(rt::AmfRemoting& remoting) {
        remoting.addEventListener(rt::AmfRemoting::NET_STATUS, [this](rt::Event& event) {
            // An event without a Value as its data is skipped and does not count towards total().
            if (auto* info = event.dataAs<rt::Value>()) statuses.push_back(*info);
        });
    }
    // Tests wait on this sum rather than on the list they expect, so an outcome of the wrong kind
    // ends the wait and is then reported by the checks that follow.
    size_t total() const { return results.size() + faults.size() + statuses.size(); }
};

// Echoes each call's method and arguments as its result.
void echo(const rt::AmfMessage& call, rt::AmfPacket& answer, LoopbackHttpResponse&) {
    rt::Value result = rt::Value::object();
    result.set("method", call.targetUri);
    result.set("args", call.body);
    Gateway::answer(answer, call, "/onResult", result);
}

// The parameter is the object encoding, which the test also expects as the version of the posted
// packet.
class AmfRemotingEncodingTest : public ::testing::TestWithParam<uint16_t> {};

TEST_P(AmfRemotingEncodingTest, CallPostsTheEnvelopeAndDeliversTheResult) {
    Gateway gateway(echo);
    rt::AmfRemoting remoting;
    Reports reports;
    reports.listen(remoting);
    remoting.setObjectEncoding(GetParam());
    remoting.connect(gateway.url());
    remoting.call("Sarnholt.login", reports.onResult(), reports.onFault(), "user", 42, true);
    // Nothing has been polled since the call, so it still counts as pending; after its result is
    // delivered the count is back to 0.
    EXPECT_EQ(remoting.pendingCalls(), 1u);
    ASSERT_TRUE(pollUntil([&] { return reports.total() > 0; }));

    const auto request = gateway.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Type"), "application/x-amf");
    const auto packet = gateway.received().at(0);
    EXPECT_EQ(packet.version, GetParam());
    ASSERT_EQ(packet.messages.size(), 1u);
    EXPECT_EQ(packet.messages[0].targetUri, "Sarnholt.login");
    // The first call of a new connection is numbered 1. The failure cases rely on the same number
    // when they look for "/1" in a description.
    EXPECT_EQ(packet.messages[0].responseUri, "/1");
    const rt::Value& args = packet.messages[0].body;
    // The arguments after the two handlers travel as one list in the order given, so a wrong size
    // has to stop the test before the elements are read.
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0].asString(), "user");
    EXPECT_EQ(args[1].asInt(), 42);
    EXPECT_TRUE(args[2].asBool());

    ASSERT_EQ(reports.results.size(), 1u);
    EXPECT_TRUE(reports.faults.empty());
    EXPECT_TRUE(reports.statuses.empty());
    EXPECT_EQ(reports.results[0]["method"].asString(), "Sarnholt.login");
    EXPECT_EQ(reports.results[0]["args"][0].asString(), "user");
    EXPECT_EQ(remoting.pendingCalls(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AmfRemoting, AmfRemotingEncodingTest, ::testing::Values(uint16_t{3}, uint16_t{0}),
                         [](const auto& info) { return "Amf" + std::to_string(info.param); });

TEST(AmfRemotingTest, SeveralCallsInFlightEachGetTheirOwnAnswer) {
    Gateway gateway(echo);
    rt::AmfRemoting remoting;
    remoting.connect(gateway.url());
    std::map<std::string, std::string> answers;
    for (const char* name : {"a", "b", "c"}) {
        // The lambda takes name by value, since the loop variable changes with each pass, and
        // answers by reference, since the map is read after the loop. The fault handler is null,
        // which a call accepts.
        remoting.call(
            std::string("Sarnholt.") + name,
            [&answers, name](const rt::Value& v) { answers[name] = v["method"].asString(); }, nullptr, name);
    }
    EXPECT_EQ(remoting.pendingCalls(), 3u);
    ASSERT_TRUE(pollUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers["a"], "Sarnholt.a");
    EXPECT_EQ(answers["b"], "Sarnholt.b");
    EXPECT_EQ(answers["c"], "Sarnholt.c");

    std::vector<std::string> uris;
    for (const auto& packet : gateway.received()) uris.push_back(packet.messages.at(0).responseUri);
    // The three requests may reach the gateway in any order, so the URIs are sorted before they
    // are compared. Each call must have used its own number.
    std::sort(uris.begin(), uris.end());
    EXPECT_EQ(uris, (std::vector<std::string>{"/1", "/2", "/3"}));
}

TEST(AmfRemotingTest, FaultAnswerGoesToTheFaultHandler) {
    Gateway gateway([](const rt::AmfMessage& call, rt::AmfPacket& answer, LoopbackHttpResponse&) {
        rt::Value fault = rt::Value::object();
        fault.set("code", "Server.Processing");
        fault.set("description", "no such account");
        Gateway::answer(answer, call, "/onStatus", fault);
    });
    rt::AmfRemoting remoting;
    Reports reports;
    reports.listen(remoting);
    remoting.connect(gateway.url());
    remoting.call("Sarnholt.verification", reports.onResult(), reports.onFault(), "name", "digest");
    ASSERT_TRUE(pollUntil([&] { return reports.total() > 0; }));
    // Further polls after the first report give a second, unwanted one the chance to appear before
    // the counts are checked.
    for (int i = 0; i < 5; ++i) rt::Network::poll();

    ASSERT_EQ(reports.faults.size(), 1u);
    EXPECT_EQ(reports.faults[0]["code"].asString(), "Server.Processing");
    EXPECT_TRUE(reports.results.empty());
    // A fault that the gateway answers belongs to the fault handler alone; it must not be raised
    // as a status event as well.
    EXPECT_TRUE(reports.statuses.empty());
}

// TotalTimeout: an answer that never completes fails at the total limit, with no idle limit set.
enum class Failure {
    HttpError,
    Refused,
    Timeout,
    TotalTimeout,
    Undecodable,
    NothingForTheCall,
    AnswerForAnotherCall
};

// One row per way to fail; name becomes the last part of the test's name, so it has to be unique
// and made of letters and digits.
struct FailureCase {
    const char* name;
    Failure failure;
    const char* description;  // a part of the status's description
};

class AmfRemotingFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Here the call gets no usable answer, in contrast to a fault sent by the gateway. Such a failure
// has to arrive as a single status event, with neither handler run.
TEST_P(AmfRemotingFailureTest, FailedCallReportsCallFailedOnceAndRunsNoHandler) {
    const Failure failure = GetParam().failure;
    Gateway gateway(
        [failure](const rt::AmfMessage& call, rt::AmfPacket& answer, LoopbackHttpResponse& response) {
            // Two cases reach the default branch or bypass it: NothingForTheCall leaves the answer
            // without messages, and Refused uses another port, so this gateway does not see its
            // request.
            switch (failure) {
                case Failure::HttpError:
                    response.status = 500;
                    response.body = "<html>error</html>";
                    break;
                case Failure::Timeout:
                case Failure::TotalTimeout:
                    // Holding the response leaves the request open, so a time limit is what ends
                    // it.
                    response.hold = true;
                    break;
                // The length is given because the literal contains NULs. It is 12 where the
                // literal has 13 bytes, so the last letter is cut off.
                case Failure::Undecodable:
                    // A packet that ends inside its first message's target.
                    response.body = std::string("\x00\x03\x00\x00\x00\x01\x00\x05/1/on", 12);
                    break;
                case Failure::AnswerForAnotherCall:
                    // The test makes one call, numbered 1, so an answer to 99 matches nothing that
                    // is pending.
                    answer.messages.push_back(rt::AmfMessage{"/99/onResult", "null", rt::Value(1)});
                    break;
                default:
                    (void)call;
                    break;
            }
        });
    const std::string url =
        failure == Failure::Refused
            ? "http://127.0.0.1:" + std::to_string(testsupport::closedLoopbackPort()) + "/gateway"
            : gateway.url();
    rt::LogCapture log;
    rt::AmfRemoting remoting;
    Reports reports;
    reports.listen(remoting);
    // The total limit is tested with the idle limit off; otherwise the idle limit of 5000 ms would
    // end the held request before 8000 ms are reached.
    remoting.setTimeout(failure == Failure::TotalTimeout ? 0 : 5000);
    if (failure == Failure::TotalTimeout) remoting.setTotalTimeout(8000);
    remoting.connect(url);
    // The returned number is kept because the status event has to carry it.
    const uint32_t failing =
        remoting.call("Sarnholt.getServerList", reports.onResult(), reports.onFault(), "0.0");

    if (failure == Failure::Timeout || failure == Failure::TotalTimeout) {
        // The clock may move only once the gateway has the request, so that the time counts
        // against a request that is really waiting for its answer.
        ASSERT_TRUE(pollUntil([&] { return !gateway.requests().empty(); }));
        rt::Network::poll();
        // Stops one millisecond short of the limit. The idle case stands at 4999 of 5000 ms, the
        // total case at 4999 + 3000 = 7999 of 8000 ms, and nothing may be reported yet. The single
        // millisecond added below then reaches the limit in both.
        rt::Clock::advanceMs(4999);
        rt::Network::poll();
        if (failure == Failure::TotalTimeout) {
            rt::Clock::advanceMs(3000);
            rt::Network::poll();
        }
        EXPECT_EQ(reports.total(), 0u);
        rt::Clock::advanceMs(1);
    }
    ASSERT_TRUE(pollUntil([&] { return reports.total() > 0; }));
    // More polls would bring out a second report of the same failure, which the size check below
    // would catch.
    for (int i = 0; i < 5; ++i) rt::Network::poll();

    EXPECT_TRUE(reports.results.empty());
    EXPECT_TRUE(reports.faults.empty());
    ASSERT_EQ(reports.statuses.size(), 1u);
    EXPECT_EQ(reports.statuses[0]["code"].asString(), rt::AmfRemoting::CALL_FAILED);
    EXPECT_EQ(reports.statuses[0]["level"].asString(), "error");
    EXPECT_EQ(reports.statuses[0]["details"].asString(), url);
    // The status names the call, for callers with several in flight.
    EXPECT_EQ(reports.statuses[0]["call"].asInt(), int64_t{failing});
    const std::string description = reports.statuses[0]["description"].asString();
    EXPECT_FALSE(description.empty());
    EXPECT_NE(description.find(GetParam().description), std::string::npos) << description;
    EXPECT_EQ(remoting.pendingCalls(), 0u);
    EXPECT_TRUE(log.contains("[ERROR] "));
}

INSTANTIATE_TEST_SUITE_P(
    AmfRemoting, AmfRemotingFailureTest,
    ::testing::Values(FailureCase{"HttpError", Failure::HttpError, "500"},
                      FailureCase{"Refused", Failure::Refused, ""},
                      FailureCase{"Timeout", Failure::Timeout, "5000 ms"},
                      FailureCase{"TotalTimeout", Failure::TotalTimeout, "not complete after 8000 ms"},
                      FailureCase{"Undecodable", Failure::Undecodable, "undecodable"},
                      FailureCase{"NothingForTheCall", Failure::NothingForTheCall, "nothing for /1"},
                      FailureCase{"AnswerForAnotherCall", Failure::AnswerForAnotherCall, "nothing for /1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two calls are in flight and either may be answered first. The first handler to run destroys the
// connection in the middle of its own delivery, and the other call must then be dropped without
// running its handler.
TEST(AmfRemotingTest, HandlerMayDestroyTheConnection) {
    Gateway gateway(echo);
    auto remoting = std::make_unique<rt::AmfRemoting>();
    remoting->connect(gateway.url());
    int calls = 0;
    // One lambda serves as result and fault handler of both calls, so calls counts whatever is
    // delivered.
    auto destroy = [&](const rt::Value&) {
        ++calls;
        remoting.reset();
    };
    remoting->call("Sarnholt.a", destroy, destroy);
    remoting->call("Sarnholt.b", destroy, destroy);
    ASSERT_TRUE(pollUntil([&] { return calls > 0; }));
    for (int i = 0; i < 20; ++i) rt::Network::poll();
    EXPECT_EQ(calls, 1);
}

TEST(AmfRemotingTest, CloseDropsCallsInFlight) {
    Gateway gateway(echo);
    rt::AmfRemoting remoting;
    Reports reports;
    reports.listen(remoting);
    remoting.connect(gateway.url());
    remoting.call("Sarnholt.a", reports.onResult(), reports.onFault());
    // Closing forgets the call at once. The later polls check that the gateway's answer, if it
    // comes, is not delivered and that the close raises no status event either.
    remoting.close();
    EXPECT_EQ(remoting.pendingCalls(), 0u);
    for (int i = 0; i < 20; ++i) rt::Network::poll();
    EXPECT_EQ(reports.total(), 0u);
}

TEST(AmfRemotingTest, MisuseThrows) {
    rt::AmfRemoting remoting;
    // This connection has not been given a URL yet, so there is nowhere to send the call.
    EXPECT_THROW(remoting.call("Sarnholt.a", nullptr, nullptr), std::logic_error);
    // The encodings accepted elsewhere in these tests are 0 and 3; a value between them is
    // refused. For the limits, 0 is a valid setting and negative numbers are not.
    EXPECT_THROW(remoting.setObjectEncoding(1), std::invalid_argument);
    EXPECT_THROW(remoting.setTimeout(-1), std::invalid_argument);
    EXPECT_THROW(remoting.setTotalTimeout(-1), std::invalid_argument);
}

}  // namespace
