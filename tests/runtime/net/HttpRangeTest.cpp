// Ranged downloads written at their place in the file, and requests that end at the answer's headers.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/io/File.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/Network.h"
#include "support/LoopbackServers.h"
#include "support/RenderTestSupport.h"

namespace {

using testsupport::LoopbackHttpRequest;
using testsupport::LoopbackHttpResponse;

const std::string kContent = "0123456789abcdefghij";

// Answers a range with this status and body; the Content-Range names the asked start.
struct RangeAnswer {
    // With the defaults, an answer is a partial one with an empty body.
    int status = 206;
    std::string body;
    // The start is cut out of the Range header: for "bytes=5-10" the 6 skips "bytes=" and the dash
    // stands at 7, so one character, "5", is taken and the answer says "bytes 5-99/20". The end is
    // 99 whatever was asked. Only a 206 carries the header.
    void operator()(const LoopbackHttpRequest& request, LoopbackHttpResponse& response) const {
        response.status = status;
        const std::string range = request.header("Range");
        if (status == 206)
            response.headers.emplace_back("Content-Range", "bytes " + range.substr(6, range.find('-') - 6) +
                                                               "-" + "99/" + std::to_string(kContent.size()));
        response.body = body;
    }
};

class HttpRangeTest : public ::testing::Test {
protected:
    // Starts the download and polls until its callback has filled `outcome`. The callback writes
    // to a local of this function, so the wait must come before the return. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    std::optional<rt::HttpResponse> fetch(rt::HttpByteRange range) {
        std::optional<rt::HttpResponse> outcome;
        rt::HttpRequest request;
        request.url = server.url("/blob");
        client.downloadRange(request, dir.file("blob"), range, nullptr,
                             [&](const rt::HttpResponse& r) { outcome = r; });
        EXPECT_TRUE(testsupport::pollUntil([&] { return outcome.has_value(); }));
        return outcome;
    }
    std::string file() const { return rt::File::readText(dir.file("blob")); }

    // Members are destroyed in reverse order, so the client goes before the server it talks to and
    // the directory it writes in.
    testsupport::TempDir dir;
    testsupport::LoopbackHttpServer server;
    rt::HttpClient client;
};

TEST_F(HttpRangeTest, TheBytesOfARangeGoToTheirPlaceAndTheRestStays) {
    dir.write("blob", std::string("..........XXXXXXXXXX"));
    server.handle("/blob", RangeAnswer{206, kContent.substr(5, 6)});
    auto response = fetch({5, 10});
    ASSERT_TRUE(response->ok()) << response->errorText;
    EXPECT_EQ(server.requests().at(0).header("Range"), "bytes=5-10");
    EXPECT_EQ(file(), ".....56789aXXXXXXXXX");
    // The count runs from the start of the file: 5 bytes before the range plus the 6 received.
    EXPECT_EQ(response->bytesLoaded, 11u);
}

TEST_F(HttpRangeTest, AnswersThatDoNotKeepToTheRangeAreRefused) {
    struct Case {
        const char* name;
        RangeAnswer answer;
        rt::HttpError error;
        const char* file;  // what the file holds afterwards
    };
    // The range asked below is 0-3, four bytes. Eight bytes are too many and two are too few; the
    // two that came stay in the file.
    const Case cases[] = {
        {"a whole answer: the server ignores ranges", {200, kContent}, rt::HttpError::Range, "(none)"},
        {"more than the range", {206, kContent.substr(0, 8)}, rt::HttpError::Range, "(none)"},
        {"less than the range", {206, kContent.substr(0, 2)}, rt::HttpError::Transport, "01"},
        {"an error status", {503, "busy"}, rt::HttpError::Status, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bytes left by one case would otherwise be taken for the next one's.
        rt::File::remove(dir.file("blob"));
        server.handle("/blob", c.answer);
        auto response = fetch({0, 3});
        EXPECT_EQ(response->error, c.error) << response->errorText;
        const std::string held = rt::File::exists(dir.file("blob")) ? file() : "(none)";
        // The exact content is compared only where a case names it; the check for "4567", the
        // bytes right after the range, runs for each case.
        if (std::string(c.file) != "(none)") {
            EXPECT_EQ(held, c.file);
        }
        EXPECT_EQ(held.find("4567"), std::string::npos) << "nothing past the range is written";
    }
}

TEST_F(HttpRangeTest, AHeadersOnlyRequestEndsAtTheHeaders) {
    server.handle("/blob", [](const LoopbackHttpRequest&, LoopbackHttpResponse& response) {
        response.body = std::string(300000, 'x');
    });
    std::optional<rt::HttpResponse> outcome;
    rt::HttpRequest request;
    request.url = server.url("/blob");
    // The request succeeds with an empty body, while Content-Length still tells the full size.
    request.headersOnly = true;
    client.send(request, [&](const rt::HttpResponse& r) { outcome = r; });
    ASSERT_TRUE(testsupport::pollUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->ok()) << outcome->errorText;
    EXPECT_EQ(outcome->status, 200);
    EXPECT_EQ(outcome->header("Content-Length"), "300000");
    EXPECT_TRUE(outcome->body.empty());
}

}  // namespace
