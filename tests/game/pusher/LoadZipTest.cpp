// The package download against the test peer's package server: the length
// query, ranged chunks streamed to their place in the file, retries that
// resume from the chunks on disk, the stall timer, and the packages refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameConfig.h"
#include "game/pusher/serve/PushEvents.h"
#include "game/pusher/zip/LoadZip.h"
#include "peer/TestPeer.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/File.h"
#include "support/PeerPolling.h"
#include "support/RenderTestSupport.h"

namespace {

using game::LoadZip;
using game::PushEvents;

// Bytes that tell their place: the file compares whole.
std::vector<uint8_t> package(size_t size) {
    std::vector<uint8_t> bytes(size);
    // The term i * 7 alone repeats after 256 bytes, because 7 * 256 is a multiple of 256; i / 251
    // shifts the pattern as it goes. Byte 0 is 0, while byte 256 is (1792 + 1) & 0xff = 1. A chunk
    // written 256 bytes off its place therefore changes the content and fails the whole-file
    // comparison.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0xff);
    return bytes;
}

// Gives each test its own peer, documents folder and downloader, and splits the downloader's
// events in two: progress values go to `progress`, the other four types to `events`. A test can
// then compare `events` with the one outcome it expects, which also catches a second outcome
// reported by mistake.
class LoadZipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock, the folders and GameConfig are process-wide, so they are set before the
        // downloader exists and reset in TearDown. The documents folder plus ROOT gives
        // documents/root, the same path that file() builds; the two have to stay in step.
        rt::Clock::resetForTests();
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
        engine::GameConfig::ROOT = "root/";
        rt::File::makeFolders(std::filesystem::path(documents.path()) / "root");
        load = std::make_unique<LoadZip>();
        for (const char* type : {LoadZip::PROGRESS, LoadZip::COMPLETE, LoadZip::IO_ERROR,
                                 PushEvents::LOAD_NET_ERROR, PushEvents::LOAD_TIMEOUT})
            listeners.emplace_back(load->addEventListener(type, [this](rt::Event& e) {
                // Progress returns early and stays out of `events`, because awaitEvent takes a
                // non-empty `events` as the end of a download.
                if (e.type() == LoadZip::PROGRESS) {
                    progress.push_back(e.dataAs<LoadZip::LoadProgress>()->bytesLoaded);
                    return;
                }
                events.push_back(e.type());
            }));
    }
    void TearDown() override {
        // The listeners go first, while the dispatcher they are attached to still exists. Then the
        // downloader goes, and last the answers that a stalled download left held at the peer are
        // released.
        listeners.clear();
        load.reset();
        peer.packages().releaseHeld();
        engine::GameConfig::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
        rt::Clock::resetForTests();
    }

    // Polls the peer and fires due timers until `done` holds, and returns false when it gives up.
    // It does not advance the clock itself, so a test that has to get past a retry delay calls
    // advance as well.
    bool pump(const std::function<bool()>& done) {
        return testsupport::pollUntil(peer, done, rt::Timer::fireDue, std::chrono::seconds(60));
    }
    bool awaitEvent() {
        return pump([&] { return !events.empty(); });
    }
    // Moves the virtual clock on in steps of a second, polling between them.
    void advance(int64_t ms) {
        // Short steps let a timer that is armed during the advance fall due within the same
        // advance, and give the peer a turn between them. For 2500 ms the steps are 1000, 1000 and
        // 500.
        for (int64_t done = 0; done < ms; done += 1000) {
            rt::Clock::advanceMs(std::min<int64_t>(1000, ms - done));
            rt::Timer::fireDue();
            testsupport::pollAWhile(peer, 20, rt::Timer::fireDue);
        }
    }
    // Moves the clock on a second at a time until an event comes, at most `ms`.
    void advanceUntilEvent(int64_t ms) {
        // The events are checked between the steps, so the clock stops within a second of the
        // first one. Running out of time is not reported here; the caller's check of `events`
        // finds it.
        for (int64_t done = 0; done < ms && events.empty(); done += 1000) advance(1000);
    }
    // The name serves twice: appended to the server's address, and as the name of the file on disk
    // that file() looks up.
    void fetch(const std::string& name) { load->load(peer.packages().url() + name, name, ""); }
    std::filesystem::path file(const std::string& name) const {
        return std::filesystem::path(documents.path()) / "root" / name;
    }

    testsupport::TempDir documents;
    testpeer::TestPeer peer;
    std::unique_ptr<LoadZip> load;
    std::vector<rt::ScopedListener> listeners;
    std::vector<std::string> events;
    std::vector<double> progress;
};

TEST_F(LoadZipTest, TheExampleOf25000000BytesTakesThreeRangedRequests) {
    const std::vector<uint8_t> bytes = package(25000000);
    peer.packages().put("resource_3.zip", bytes);
    fetch("resource_3.zip");
    ASSERT_TRUE(awaitEvent());
    EXPECT_EQ(events, std::vector<std::string>{LoadZip::COMPLETE});
    const auto requests = peer.packages().requests("resource_3.zip");
    // Four requests for three chunks: the length query comes first and carries no range.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].range, "") << "the length query";
    EXPECT_EQ(requests[0].query.rfind("v=", 0), 0u);
    // HTTP ranges include both ends. Each chunk starts on the last byte of the one before, so byte
    // 9999999 arrives twice and has to land on the same place. The last range ends at the size
    // itself, one past the last byte 24999999, and the server answers up to the end of the file.
    EXPECT_EQ(
        peer.packages().ranges("resource_3.zip"),
        (std::vector<std::string>{"bytes=0-9999999", "bytes=9999999-19999998", "bytes=19999998-25000000"}));
    EXPECT_EQ(rt::File::size(file("resource_3.zip")), 25000000u);
    EXPECT_TRUE(rt::File::readAll(file("resource_3.zip")) == bytes);
    ASSERT_FALSE(progress.empty());
    EXPECT_DOUBLE_EQ(progress.back(), 100);
    // M stands for 1048576 bytes here: 25000000 / 1048576 = 23.842.
    EXPECT_EQ(load->progressDes(), "23.842M/23.842M(100.000%)");
}

TEST_F(LoadZipTest, ChunksFollowTheLength) {
    struct Case {
        size_t size;
        std::vector<std::string> ranges;
    };
    // The sizes sit around the chunk border. At 9999999 the first range already ends at the size,
    // so one request is enough. At 10000000 its end is still below the size, so a second range of
    // 9999999-10000000 follows. An empty package asks for no range at all and still completes.
    const Case cases[] = {
        {9999999, {"bytes=0-9999999"}},
        {10000000, {"bytes=0-9999999", "bytes=9999999-10000000"}},
        {1, {"bytes=0-1"}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string name = "update_" + std::to_string(c.size) + ".zip";
        peer.packages().put(name, package(c.size));
        // The downloader is reused across the cases, so the last COMPLETE must go, or awaitEvent
        // would return before the new download ends.
        events.clear();
        fetch(name);
        ASSERT_TRUE(awaitEvent());
        EXPECT_EQ(events, std::vector<std::string>{LoadZip::COMPLETE});
        EXPECT_EQ(peer.packages().ranges(name), c.ranges);
        // value_or(0) accepts a missing file as size 0, so the empty package passes whether or not
        // a file was created for it.
        EXPECT_EQ(rt::File::size(file(name)).value_or(0), c.size);
    }
    // The same downloader fetches a second package from its first byte, into its own file.
    EXPECT_EQ(peer.packages().ranges("update_1.zip").front(), "bytes=0-1");
}

TEST_F(LoadZipTest, ACutConnectionIsResumedFromTheChunksOnDisk) {
    const std::vector<uint8_t> bytes = package(12000000);
    peer.packages().put("update_6.zip", bytes);
    // Offset 11000000 lies in the second chunk, which starts at 9999999. The first chunk is
    // complete on disk by then, and the second breaks part of the way through.
    peer.packages().cutAt("update_6.zip", 11000000);
    fetch("update_6.zip");
    // A broken chunk raises the repeat count without an event; the listener hears of a failure
    // only when the downloader gives up.
    ASSERT_TRUE(pump([&] { return load->repeatCount() == 1; }));
    EXPECT_TRUE(events.empty());
    advance(10000);
    ASSERT_TRUE(awaitEvent());
    EXPECT_EQ(events, std::vector<std::string>{LoadZip::COMPLETE});
    // The retry asks for the second range again and not for bytes=0-9999999, which shows that the
    // finished chunk was kept.
    EXPECT_EQ(
        peer.packages().ranges("update_6.zip"),
        (std::vector<std::string>{"bytes=0-9999999", "bytes=9999999-12000000", "bytes=9999999-12000000"}));
    EXPECT_TRUE(rt::File::readAll(file("update_6.zip")) == bytes);
}

TEST_F(LoadZipTest, AStalledChunkEndsTheDownloadAfterThirtySeconds) {
    peer.packages().put("update_6.zip", package(3000000));
    peer.packages().stallAt("update_6.zip", 1000000);
    fetch("update_6.zip");
    // 1000000 of 3000000 bytes is 33.3 percent, so progress above 30 together with a held answer
    // shows that the data before the stall has come in. Moving the clock earlier would mix the
    // transfer with the silence to be measured.
    ASSERT_TRUE(
        pump([&] { return peer.packages().heldCount() == 1 && !progress.empty() && progress.back() > 30; }));
    testsupport::pollAWhile(peer, 20, rt::Timer::fireDue);
    // 29 seconds bring nothing and one more brings the timeout, which pins the limit to the last
    // second of the thirty.
    advance(29000);
    EXPECT_TRUE(events.empty());
    advance(1000);
    EXPECT_EQ(events, std::vector<std::string>{PushEvents::LOAD_TIMEOUT});
}

// A chunk that fails stops its stall timer: the retries that follow are not cut short by it.
TEST_F(LoadZipTest, AFailedChunkStopsTheStallTimerAndTheRetryArmsItAgain) {
    const std::vector<uint8_t> bytes = package(200000);
    peer.packages().put("config_5.zip", bytes);
    peer.packages().cutAt("config_5.zip", 100000);
    fetch("config_5.zip");
    ASSERT_TRUE(pump([&] { return load->repeatCount() == 1; }));
    // The next two length queries fail too: the download comes back 30 s after the chunk broke.
    peer.packages().failNext("config_5.zip", 503, 2);
    advanceUntilEvent(60000);
    EXPECT_EQ(events, std::vector<std::string>{LoadZip::COMPLETE});
    EXPECT_TRUE(rt::File::readAll(file("config_5.zip")) == bytes);
}

TEST_F(LoadZipTest, AnUnreachableServerEndsAfterThirteenFailedLengthQueries) {
    peer.packages().put("update_6.zip", package(10));
    // The count of 100 is well above the 13 queries the downloader makes, so no query gets through
    // by running out of faults.
    peer.packages().failNext("update_6.zip", 503, 100);
    fetch("update_6.zip");
    ASSERT_TRUE(pump([&] { return load->repeatCount() == 1; }));
    // Retry n brings the total to n + 1 requests, because the first query was no retry: after the
    // twelfth there are 13.
    for (int retry = 1; retry <= 12; ++retry) {
        EXPECT_TRUE(events.empty()) << retry;
        advance(10000);
        ASSERT_TRUE(
            pump([&] { return peer.packages().requests("update_6.zip").size() == size_t(retry) + 1; }));
        // The request has reached the peer, but its 503 still has to get back and arm the next
        // retry. Without this wait the next advance could pass before that timer exists.
        testsupport::pollAWhile(peer, 10, rt::Timer::fireDue);
    }
    ASSERT_TRUE(awaitEvent());
    EXPECT_EQ(events, std::vector<std::string>{PushEvents::LOAD_NET_ERROR});
    // Giving up puts the count back to 0, so the next download starts with its full number of
    // retries.
    EXPECT_EQ(load->repeatCount(), 0);
    EXPECT_EQ(peer.packages().requests("update_6.zip").size(), 13u);
}

TEST_F(LoadZipTest, PackagesThatCannotBeFetchedAreRefusedAtOnce) {
    peer.packages().put("resource_3.zip", package(5000));
    // `requests` is the total after the refusal. It is 2 when the refusal needs the answer to the
    // first ranged request, and 1 when the length query already settles it.
    struct Case {
        const char* name;
        std::function<void()> set;
        const char* reason;
        size_t requests;
    };
    const Case cases[] = {
        {"a server that ignores ranges", [&] { peer.packages().ignoreRanges(true); }, "ignored the range", 2},
        {"a package above the limit", [&] { LoadZip::maxPackageBytes = 4999; }, "above the limit", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults and records live in the peer and the limit is static, so each case clears what
        // the last one set. The limit goes back before c.set(), which may lower it: 4999 is one
        // byte below the 5000-byte package.
        peer.packages().clearFaults();
        peer.packages().clearRecords();
        LoadZip::maxPackageBytes = uint64_t{512} << 20;
        events.clear();
        c.set();
        rt::LogCapture log;
        fetch("resource_3.zip");
        ASSERT_TRUE(awaitEvent());
        EXPECT_EQ(events, std::vector<std::string>{LoadZip::IO_ERROR});
        EXPECT_TRUE(log.contains(c.reason));
        testsupport::pollAWhile(peer, 20, rt::Timer::fireDue);
        // Ten seconds is the retry delay used by the tests above, so a retry that had been armed
        // would show up in the request count.
        advance(10000);
        EXPECT_EQ(peer.packages().requests("resource_3.zip").size(), c.requests) << "no retry";
    }
    // The limit is static and TearDown does not touch it, so it is put back here for the tests
    // that follow.
    LoadZip::maxPackageBytes = uint64_t{512} << 20;
}

}  // namespace
