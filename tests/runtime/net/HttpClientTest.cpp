/*
 * Exercises the HTTP client against loopback servers: plain requests, failures, time limits,
 * cancelling, and downloads that continue a partly written file. A request is started with a
 * callback, and its completion is then awaited by polling from the test's own thread, while the
 * servers answer on theirs. The callback counts its runs, so that tests can require exactly one
 * completion, or none after a cancel. Time limits are reached by moving the clock by hand instead
 * of waiting. The download tests add a file on disk, whose size decides what the next request asks
 * for.
 */
#include "runtime/net/HttpClient.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "runtime/app/Clock.h"
#include "runtime/net/Network.h"
#include "support/LoopbackServers.h"

using testsupport::LoopbackHttpRequest;
using testsupport::LoopbackHttpResponse;
using testsupport::LoopbackHttpServer;
using testsupport::pollUntil;

namespace {

std::vector<uint8_t> bytesOf(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Collects the one completion of a request.
struct Outcome {
    std::optional<rt::HttpResponse> response;
    // A count rather than a flag, so that a request completing twice is noticed.
    int calls = 0;
    // The callback holds a pointer to this Outcome, which therefore has to stay in place until the
    // request has completed or been cancelled.
    rt::HttpDone callback() {
        return [this](const rt::HttpResponse& r) {
            response = r;
            ++calls;
        };
    }
    bool done() const { return calls > 0; }
};

class HttpClientTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    LoopbackHttpServer server;
    rt::HttpClient client;

    // ASSERT macros return from the function they are in, so they need one that returns void; the
    // helpers are written that way.
    void await(const Outcome& outcome) {
        ASSERT_TRUE(pollUntil([&] { return outcome.done(); }));
    }
    // Waits until the server has the requests. Tests call this before they move the clock or
    // cancel, so that they act on a request that is truly under way.
    void awaitRequests(size_t count) {
        ASSERT_TRUE(pollUntil([&] { return server.requests().size() >= count; }));
    }
};

TEST_F(HttpClientTest, GetSendsHeadersAndReturnsStatusHeadersAndBody) {
    server.handle("/hello", [](const LoopbackHttpRequest& request, LoopbackHttpResponse& response) {
        response.headers.emplace_back("X-Echo", request.header("X-Token"));
        response.body = "hello " + request.method;
    });
    Outcome outcome;
    client.get(server.url("/hello?a=1"), outcome.callback(), {{"X-Token", "t-42"}});
    EXPECT_EQ(client.pendingCount(), 1u);
    await(outcome);

    const auto& response = *outcome.response;
    EXPECT_TRUE(response.ok()) << response.errorText;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.bodyText(), "hello GET");
    // The server sent "X-Echo" and the lookup uses small letters, so header names are matched
    // without regard to case.
    EXPECT_EQ(response.header("x-echo"), "t-42");
    // The handler is registered for the path alone, yet the query must still reach the server as
    // part of the target.
    EXPECT_EQ(server.requests().at(0).target, "/hello?a=1");
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, PostSendsBinaryBodyAndContentType) {
    server.handle("/post", [](const LoopbackHttpRequest& request, LoopbackHttpResponse& response) {
        response.body = request.header("Content-Type") + "|" + std::to_string(request.body.size());
    });
    std::string payload(5000, 'p');  // large enough that curl would ask for "100 Continue"
    // A NUL near the start shows that the body is sent by its length; treated as a C string it
    // would end after 10 bytes.
    payload[10] = '\0';
    Outcome outcome;
    client.post(server.url("/post"), bytesOf(payload), "application/x-amf", outcome.callback());
    await(outcome);

    EXPECT_EQ(outcome.response->bodyText(), "application/x-amf|5000");
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, payload);
}

// For a plain request ok() means that an answer arrived, not that the server was content: 404 and
// 500 pass too, with their page as the body. Callers have to look at the status themselves.
// Downloads differ and treat a 404 as an error.
TEST_F(HttpClientTest, ServerStatusCodesArriveAsAnsweredExchanges) {
    for (int status : {200, 404, 500}) {
        SCOPED_TRACE(status);
        // Each pass registers the same path again and depends on the new handler taking the place
        // of the last one.
        server.handle("/status", [status](const LoopbackHttpRequest&, LoopbackHttpResponse& response) {
            response.status = status;
            response.body = "page";
        });
        Outcome outcome;
        client.get(server.url("/status"), outcome.callback());
        await(outcome);
        EXPECT_TRUE(outcome.response->ok());
        EXPECT_EQ(outcome.response->status, status);
        EXPECT_EQ(outcome.response->bodyText(), "page");
    }
}

struct FailureCase {
    const char* name;
    std::string url;  // "" : the loopback server's "/big"
    size_t maxBodyBytes;
    rt::HttpError error;
};

// Combines the server and client of the base fixture with a table of cases.
class HttpClientFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpClientFailureTest, FailuresCompleteOnceWithTheirError) {
    server.handle("/big", [](const LoopbackHttpRequest&, LoopbackHttpResponse& response) {
        response.body = std::string(1000, 'b');
    });
    rt::HttpRequest request;
    request.url = GetParam().url.empty() ? server.url("/big") : GetParam().url;
    request.maxBodyBytes = GetParam().maxBodyBytes;
    Outcome outcome;
    client.send(request, outcome.callback());
    await(outcome);
    // One completion has been seen; these polls would reveal another.
    for (int i = 0; i < 5; ++i) rt::Network::poll();

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.response->error, GetParam().error);
    EXPECT_FALSE(outcome.response->ok());
    EXPECT_FALSE(outcome.response->errorText.empty());
    // A failed request hands over no partial body, not even when the answer was cut short for
    // being too large.
    EXPECT_TRUE(outcome.response->body.empty());
}

// The body from "/big" has 1000 bytes, so a limit of 999 is exceeded by a single byte. The file
// URL has to fail as a transport error whether or not that file exists, since the client is meant
// for HTTP addresses.
INSTANTIATE_TEST_SUITE_P(
    HttpClient, HttpClientFailureTest,
    ::testing::Values(FailureCase{"RefusedConnect",
                                  "http://127.0.0.1:" + std::to_string(testsupport::closedLoopbackPort()) +
                                      "/",
                                  1024, rt::HttpError::Transport},
                      FailureCase{"LocalFileScheme", "file:///etc/hostname", 1024, rt::HttpError::Transport},
                      FailureCase{"MalformedUrl", "http://", 1024, rt::HttpError::Transport},
                      FailureCase{"AnswerTooLarge", "", 999, rt::HttpError::TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, HeaderWithLineBreakIsRefused) {
    // A line break inside a value would start a new header line in the request. The call throws
    // before anything is queued, which is why the pending count stays 0 and no callback is needed.
    EXPECT_THROW(client.get(server.url("/"), nullptr, {{"X-Bad", "a\r\nInjected: 1"}}),
                 std::invalid_argument);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, SilentRequestTimesOutOnTheNetworkClock) {
    server.handle("/hold",
                  [](const LoopbackHttpRequest&, LoopbackHttpResponse& response) { response.hold = true; });
    rt::HttpRequest request;
    request.url = server.url("/hold");
    request.timeoutMs = 3000;
    Outcome outcome;
    client.send(request, outcome.callback());
    awaitRequests(1);
    // These polls let the client settle into waiting before the clock moves.
    for (int i = 0; i < 5; ++i) rt::Network::poll();

    // At 2999 of 3000 ms the request must still be open; the next millisecond reaches the limit.
    rt::Clock::advanceMs(2999);
    rt::Network::poll();
    EXPECT_FALSE(outcome.done());
    rt::Clock::advanceMs(1);
    rt::Network::poll();
    ASSERT_TRUE(outcome.done());
    EXPECT_EQ(outcome.response->error, rt::HttpError::Timeout);
    EXPECT_EQ(client.pendingCount(), 0u);
    // Passing the limit a second time must not complete the finished request again.
    rt::Clock::advanceMs(5000);
    for (int i = 0; i < 5; ++i) rt::Network::poll();
    EXPECT_EQ(outcome.calls, 1);
}

TEST_F(HttpClientTest, CancelledRequestNeverCompletesAndOthersGoOn) {
    server.handle("/hold",
                  [](const LoopbackHttpRequest&, LoopbackHttpResponse& response) { response.hold = true; });
    server.handle("/fast",
                  [](const LoopbackHttpRequest&, LoopbackHttpResponse& response) { response.body = "f"; });
    Outcome held, fast;
    auto id = client.get(server.url("/hold"), held.callback());
    // The held request has reached the server before it is cancelled, so the cancel has to end a
    // live exchange and not just drop an entry that was not yet sent.
    awaitRequests(1);
    client.get(server.url("/fast"), fast.callback());
    EXPECT_TRUE(client.isPending(id));
    EXPECT_TRUE(client.cancel(id));
    // An id can be cancelled once. After that it is unknown, so a repeated cancel returns false
    // and does no harm to other requests.
    EXPECT_FALSE(client.cancel(id));
    EXPECT_FALSE(client.isPending(id));
    await(fast);
    // Two minutes on, a time limit of up to that length still armed for the cancelled request
    // would fire and be seen in held.
    rt::Clock::advanceMs(120000);
    for (int i = 0; i < 5; ++i) rt::Network::poll();
    EXPECT_FALSE(held.done());
    EXPECT_EQ(fast.response->bodyText(), "f");
}

TEST_F(HttpClientTest, SeveralRequestsInFlightEachCompleteWithTheirOwnAnswer) {
    for (const char* path : {"/a", "/b", "/c"}) {
        server.handle(path, [](const LoopbackHttpRequest& request, LoopbackHttpResponse& response) {
            response.body = "body of " + request.path;
        });
    }
    Outcome outcomes[3];
    const char* paths[] = {"/a", "/b", "/c"};
    for (int i = 0; i < 3; ++i) client.get(server.url(paths[i]), outcomes[i].callback());
    // All three are started before anything is polled, so they are in flight together.
    EXPECT_EQ(client.pendingCount(), 3u);
    ASSERT_TRUE(pollUntil([&] { return outcomes[0].done() && outcomes[1].done() && outcomes[2].done(); }));
    for (int i = 0; i < 3; ++i) {
        // Each outcome must have been completed once and with the body for its own path, so
        // answers mixed up between requests would show.
        EXPECT_EQ(outcomes[i].calls, 1);
        EXPECT_EQ(outcomes[i].response->bodyText(), std::string("body of ") + paths[i]);
    }
}

TEST_F(HttpClientTest, CallbackMayDestroyTheClientWithRequestsStillInFlight) {
    server.handle("/fast",
                  [](const LoopbackHttpRequest&, LoopbackHttpResponse& response) { response.body = "f"; });
    server.handle("/hold",
                  [](const LoopbackHttpRequest&, LoopbackHttpResponse& response) { response.hold = true; });
    auto owned = std::make_unique<rt::HttpClient>();
    Outcome held;
    bool fastDone = false;
    owned->get(server.url("/hold"), held.callback());
    // The client is destroyed from inside its own callback. The lambda still writes fastDone
    // afterwards, so the running callback has to outlive the client that called it.
    owned->get(server.url("/fast"), [&](const rt::HttpResponse&) {
        owned.reset();
        fastDone = true;
    });
    ASSERT_TRUE(pollUntil([&] { return fastDone; }));
    // The held request went away with its client; neither polling nor a passed time limit may run
    // its callback.
    rt::Clock::advanceMs(120000);
    for (int i = 0; i < 10; ++i) rt::Network::poll();
    EXPECT_FALSE(held.done());
}

// --- downloads

// Serves `content` with byte ranges; the first `cutRequests` answers stop after `cutAfter` bytes.
struct BlobServer {
    std::string content;
    int cutRequests = 0;
    size_t cutAfter = 0;
    bool ignoreRange = false;

    // Runs for each request and changes cutRequests, so a test that counts on the cuts passes the
    // server by std::ref and keeps the object alive while requests come in.
    void operator()(const LoopbackHttpRequest& request, LoopbackHttpResponse& response) {
        size_t start = 0;
        std::string range = request.header("Range");
        // For "bytes=30000-" the text after the prefix is "30000-"; stoul reads the digits and
        // stops at the dash, giving 30000.
        if (!ignoreRange && range.rfind("bytes=", 0) == 0) start = std::stoul(range.substr(6));
        // A start at or past the end leaves nothing to send. The 416 answer names the full size,
        // from which the client can tell that its file is already complete.
        if (start >= content.size() && !range.empty() && !ignoreRange) {
            response.status = 416;
            response.headers.emplace_back("Content-Range", "bytes */" + std::to_string(content.size()));
            return;
        }
        // The last position is inclusive: 100000 bytes from 30000 on are announced as "bytes
        // 30000-99999/100000". A start of 0 keeps the plain status and sends the whole content.
        if (start > 0) {
            response.status = 206;
            response.headers.emplace_back("Content-Range", "bytes " + std::to_string(start) + "-" +
                                                               std::to_string(content.size() - 1) + "/" +
                                                               std::to_string(content.size()));
        }
        response.body = content.substr(start);
        if (cutRequests > 0) {
            // Counts down, so that later requests are served in full and a resumed download can
            // finish.
            --cutRequests;
            response.cutAfter = cutAfter;
        }
    }
};

class HttpDownloadTest : public HttpClientTest {
protected:
    std::filesystem::path file;
    std::vector<std::pair<uint64_t, uint64_t>> progress;

    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests contain slashes, which would be taken for folders in the
        // path.
        std::replace(name.begin(), name.end(), '/', '-');
        // The process id and the test's name keep runs at the same time from sharing a file.
        file = std::filesystem::temp_directory_path() /
               ("net-download-" + std::to_string(::getpid()) + "-" + name);
        // A file left behind would be taken for a partial download, and the first request would
        // ask for a range.
        std::filesystem::remove(file);
    }
    void TearDown() override { std::filesystem::remove(file); }

    // A missing file reads as an empty string, so a check for empty text also passes when no file
    // was created.
    std::string fileText() const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a download looks at the file.
    void writeFile(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    // Runs one download to its end. Progress reports are added to the fixture's list, which is not
    // cleared here, so a test that downloads twice has to clear it in between.
    rt::HttpResponse download(const std::string& path) {
        Outcome outcome;
        rt::HttpRequest request;
        request.url = server.url(path);
        client.download(
            request, file.string(),
            [this](uint64_t loaded, uint64_t total) { progress.emplace_back(loaded, total); },
            outcome.callback());
        // EXPECT is used because ASSERT cannot return from a function with a result. If the wait
        // fails, a default response is handed back instead of reading an empty optional.
        EXPECT_TRUE(pollUntil([&] { return outcome.done(); }));
        return outcome.response.value_or(rt::HttpResponse{});
    }
};

std::string blobOf(size_t size) {
    std::string blob(size, '\0');
    // The letters go a, h, o, v and so on, repeating after 26. Since 30000 is not a multiple of
    // 26, bytes written at the wrong offset after a resume would not match.
    for (size_t i = 0; i < size; ++i) blob[i] = static_cast<char>('a' + i * 7 % 26);
    return blob;
}

TEST_F(HttpDownloadTest, ResumesAfterACutWithARangeRequest) {
    // The first answer stops after 30000 of the 100000 bytes; the second is complete.
    BlobServer blob{blobOf(100000), 1, 30000};
    // std::ref makes the server use this very object, so the countdown of cuts carries over from
    // the first request to the second.
    server.handle("/blob", std::ref(blob));

    auto first = download("/blob");
    EXPECT_EQ(first.error, rt::HttpError::Transport);
    EXPECT_EQ(first.bytesLoaded, 30000u);
    EXPECT_EQ(fileText(), blob.content.substr(0, 30000)) << "bytes received before the cut are kept";
    EXPECT_TRUE(server.requests().at(0).header("Range").empty());

    progress.clear();
    auto second = download("/blob");
    EXPECT_TRUE(second.ok()) << second.errorText;
    EXPECT_EQ(second.status, 206);
    // The range starts at the size of the kept file: 30000 bytes are there, at positions 0 to
    // 29999, so the next one wanted is 30000.
    EXPECT_EQ(server.requests().at(1).header("Range"), "bytes=30000-");
    EXPECT_EQ(fileText(), blob.content);
    EXPECT_EQ(second.bytesLoaded, 100000u);
    EXPECT_EQ(second.bytesTotal, 100000u);
    ASSERT_FALSE(progress.empty());
    // Progress counts the whole file and not just this request, so the first report already lies
    // above the bytes kept from before. From there it may not fall, and it ends at the full size.
    EXPECT_GT(progress.front().first, 30000u);
    EXPECT_EQ(progress.back(), std::make_pair(uint64_t{100000}, uint64_t{100000}));
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i].first, progress[i - 1].first);
}

TEST_F(HttpDownloadTest, WholeAnswerToARangeRequestStartsTheFileOver) {
    BlobServer blob{blobOf(5000)};
    // The server answers with status 200 and the whole content although a range was asked for.
    // Appending that to the old bytes would spoil the file, so it has to be emptied first.
    blob.ignoreRange = true;
    server.handle("/blob", std::ref(blob));
    writeFile("stale bytes from an older file");

    auto response = download("/blob");
    EXPECT_TRUE(response.ok()) << response.errorText;
    EXPECT_EQ(response.status, 200);
    EXPECT_FALSE(server.requests().at(0).header("Range").empty());
    EXPECT_EQ(fileText(), blob.content);
    EXPECT_EQ(response.bytesLoaded, 5000u);
}

struct RangeCase {
    const char* name;
    std::string existing;      // the file before the request
    int status;                // what the server answers
    std::string contentRange;  // its Content-Range header, "" for none
    std::string body;
    rt::HttpError error;
    std::string fileAfter;
};

// Each row sets up a file, a canned answer and the file expected afterwards. The server ignores
// what was asked, so answers that do not fit the range can be tried too.
class HttpDownloadRangeTest : public HttpDownloadTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(HttpDownloadRangeTest, AnswersToRangeRequests) {
    const auto& param = GetParam();
    // param is captured by reference; it belongs to the running test and outlives its requests.
    server.handle("/file", [&param](const LoopbackHttpRequest&, LoopbackHttpResponse& response) {
        response.status = param.status;
        if (!param.contentRange.empty()) response.headers.emplace_back("Content-Range", param.contentRange);
        response.body = param.body;
    });
    if (!param.existing.empty()) writeFile(param.existing);

    auto response = download("/file");
    EXPECT_EQ(response.error, param.error) << response.errorText;
    EXPECT_EQ(fileText(), param.fileAfter);
    // On success bytesLoaded is the size of the whole file, including bytes that were there before
    // the request.
    if (param.error == rt::HttpError::None) {
        EXPECT_EQ(response.bytesLoaded, param.fileAfter.size());
    }
}

// The existing file has 5 bytes, so the request asks for position 5 onwards. A 416 naming size 5
// means the file is complete, while size 3 contradicts it. "bytes 2-9/10" starts at 2 and is not
// written. "bytes 5-9/20" fits and is appended, but leaves 10 of 20 bytes, so the download fails
// and keeps them for a later resume. Without an existing file no range is asked for, and a 416 is
// an ordinary status error.
INSTANTIATE_TEST_SUITE_P(
    HttpDownload, HttpDownloadRangeTest,
    ::testing::Values(RangeCase{"RangeNotSatisfiableOnCompleteFileSucceeds", "12345", 416, "bytes */5", "",
                                rt::HttpError::None, "12345"},
                      RangeCase{"RangeNotSatisfiableWithoutSizeSucceeds", "12345", 416, "", "",
                                rt::HttpError::None, "12345"},
                      RangeCase{"RangeNotSatisfiableForAnotherSizeFails", "12345", 416, "bytes */3", "",
                                rt::HttpError::Range, "12345"},
                      RangeCase{"PartialAnswerAtTheWrongOffsetIsNotWritten", "12345", 206, "bytes 2-9/10",
                                "34567890", rt::HttpError::Range, "12345"},
                      RangeCase{"ErrorPageIsNotWrittenToTheFile", "12345", 404, "", "<html>not found</html>",
                                rt::HttpError::Status, "12345"},
                      RangeCase{"FreshFileRefusedWithRangeErrorIsAStatusError", "", 416, "bytes */0", "",
                                rt::HttpError::Status, ""},
                      RangeCase{"EmptyWholeAnswerEmptiesTheFile", "12345", 200, "", "", rt::HttpError::None,
                                ""},
                      RangeCase{"ShortPartialAnswerIsIncomplete", "12345", 206, "bytes 5-9/20", "67890",
                                rt::HttpError::Transport, "1234567890"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpDownloadTest, UnwritableFileFailsWithFileError) {
    server.handle("/blob", BlobServer{blobOf(10)});
    // The parent folder does not exist, and the download is expected to fail rather than create
    // it.
    file = std::filesystem::temp_directory_path() / "no-such-folder-for-net-test" / "x.bin";
    auto response = download("/blob");
    EXPECT_EQ(response.error, rt::HttpError::File);
}

// A server that sends a byte every 900 ms of the network clock keeps the idle
// limit from ever firing; the total limit still ends the request.
TEST_F(HttpDownloadTest, AnAnswerTricklingInFailsAtItsTotalTime) {
    // The head goes out once the request is in; the body's bytes follow one by one from the test.
    auto headSent = std::make_shared<std::atomic<bool>>(false);
    testsupport::LoopbackTcpServer trickle(nullptr,
                                           [headSent](testsupport::LoopbackConnection& c, std::string_view) {
                                               // The callback may run again if the request arrives
                                               // in pieces; the flag keeps the head from being sent
                                               // twice.
                                               if (headSent->load()) return;
                                               // The head promises 100 bytes and the test sends 5,
                                               // so the answer is still incomplete when the total
                                               // limit comes.
                                               c.send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
                                               // Set after the send, so that a test that sees the
                                               // flag knows the head went out before any body byte.
                                               headSent->store(true);
                                           });
    rt::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(trickle.port()) + "/slow";
    request.timeoutMs = 1000;
    request.totalTimeoutMs = 5000;
    Outcome outcome;
    uint64_t loaded = 0;
    client.download(
        request, file.string(), [&](uint64_t now, uint64_t) { loaded = now; }, outcome.callback());
    ASSERT_TRUE(pollUntil([&] { return headSent->load(); }));
    // Each step of 900 ms stays below the idle limit of 1000 ms. Five steps make 4500 ms, still
    // below the total limit of 5000 ms.
    for (uint64_t sent = 1; sent <= 5; ++sent) {
        rt::Clock::advanceMs(900);
        trickle.connection(0)->send("x");
        // The byte must have been received before the clock moves again; otherwise two steps would
        // add up to 1800 ms of silence and the idle limit would fire.
        ASSERT_TRUE(pollUntil([&] { return loaded == sent || outcome.done(); }));
        ASSERT_FALSE(outcome.done()) << "after " << sent << " bytes: " << outcome.response->errorText;
    }
    rt::Clock::advanceMs(500);  // 5000 ms since the start, 500 since the last byte
    rt::Network::poll();
    ASSERT_TRUE(outcome.done());
    EXPECT_EQ(outcome.response->error, rt::HttpError::Timeout);
    // Both limits report the same error value, so the text is what shows that the total limit
    // ended the request.
    EXPECT_NE(outcome.response->errorText.find("not complete after 5000 ms"), std::string::npos);
}

TEST(HttpRedirects, AnHttpsRequestIsNeverRedirectedToPlainHttp) {
    EXPECT_EQ(rt::redirectSchemesFor("https://gateway.example/amf"), "https");
    // The scheme is compared without regard to case; otherwise an address in capitals would be
    // allowed to fall back to plain HTTP. An address that does not start with https gets both
    // schemes.
    EXPECT_EQ(rt::redirectSchemesFor("HTTPS://gateway.example/amf"), "https");
    EXPECT_EQ(rt::redirectSchemesFor("http://gateway.example/amf"), "http,https");
    EXPECT_EQ(rt::redirectSchemesFor(""), "http,https");
}

}  // namespace
