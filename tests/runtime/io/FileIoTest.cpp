/*
 * Checks that file work runs on a worker thread while its results reach the caller only through
 * poll. Each test queues requests or jobs, attaches listeners, waits with waitIdle and then polls,
 * which settle does in one go. Since the queue is static and shared by the tests, it is reset
 * after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "runtime/io/File.h"
#include "runtime/io/FileIo.h"

namespace {

using rt::Event;
using rt::FileIo;
using Bytes = std::vector<uint8_t>;

class FileIoTest : public ::testing::Test {
protected:
    // Runs before the folder member is destroyed, so no job of this test is left to work on a
    // deleted folder or to deliver into the next test.
    void TearDown() override { FileIo::resetForTests(); }

    // Lets the worker finish and delivers its results, as the frame loop does.
    void settle() {
        ASSERT_TRUE(FileIo::waitIdle());
        FileIo::poll();
    }

    iotest::TempFolder dir;
};

// Listeners can be attached after the read was queued without missing anything, because even a
// finished request waits for poll.
TEST_F(FileIoTest, EventsArriveOnlyAtPollEvenIfTheCallerDropsTheRequest) {
    rt::File::writeText(dir / "in.txt", "payload");
    std::vector<std::string> seen;
    {
        auto request = FileIo::read(dir / "in.txt");
        request->addEventListener("complete", [&](Event& e) {
            // The caller's pointer is gone by now, so the event's target is the way to the bytes.
            // The queue itself must keep the request alive until delivery.
            auto* r = static_cast<rt::FileRequest*>(e.target());
            seen.push_back(std::string(r->bytes().begin(), r->bytes().end()));
        });
    }
    ASSERT_TRUE(FileIo::waitIdle());
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(FileIo::poll(), 1u);
    EXPECT_EQ(seen, (std::vector<std::string>{"payload"}));
    EXPECT_EQ(FileIo::poll(), 0u);
}

TEST_F(FileIoTest, FailuresArriveAsIoErrorWithTheMessage) {
    struct Case {
        std::string name;
        std::shared_ptr<rt::FileRequest> request;
    };
    rt::File::makeFolders(dir / "folder");
    std::vector<Case> cases;
    cases.push_back({"read missing", FileIo::read(dir / "missing")});
    // The comma operator writes the five bytes before the read with a limit of four is queued. The
    // last case relies on this file too, as it uses "big" as if it were a folder.
    cases.push_back(
        {"read too big", (rt::File::writeText(dir / "big", "12345"), FileIo::read(dir / "big", 4))});
    cases.push_back({"write over folder", FileIo::write(dir / "folder", Bytes{1})});
    cases.push_back({"write at below a file", FileIo::writeAt(dir / "big/x", 0, Bytes{1})});
    std::vector<std::string> errors(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        // The index is copied because the callback runs after this loop, when the variable no
        // longer exists.
        cases[i].request->addEventListener("complete", [&, i](Event&) { errors[i] = "completed"; });
        cases[i].request->addEventListener("ioError",
                                           [&, i](Event& e) { errors[i] = *e.dataAs<std::string>(); });
    }
    settle();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_TRUE(cases[i].request->failed()) << cases[i].name;
        EXPECT_NE(errors[i].find(cases[i].request->path().string()), std::string::npos)
            << cases[i].name << ": " << errors[i];
        EXPECT_EQ(errors[i], cases[i].request->error());
    }
}

// Order matters because the requests touch the same bytes: "aaaa" grows to "aaaabb", then offset 1
// is patched to give "acaabb", which the read queued last must see.
TEST_F(FileIoTest, WritesRunInTheOrderAsked) {
    auto path = dir / "dl/package.zip";
    std::vector<std::string> order;
    auto track = [&](const std::shared_ptr<rt::FileRequest>& r, std::string name) {
        r->addEventListener("complete", [&order, name](Event&) { order.push_back(name); });
    };
    track(FileIo::write(path, Bytes{'a', 'a', 'a', 'a'}), "whole");
    track(FileIo::writeAt(path, 4, Bytes{'b', 'b'}), "append");
    track(FileIo::writeAt(path, 1, Bytes{'c'}), "patch");
    auto reread = FileIo::read(path);
    track(reread, "read");
    settle();
    EXPECT_EQ(order, (std::vector<std::string>{"whole", "append", "patch", "read"}));
    EXPECT_EQ(reread->bytes(), (Bytes{'a', 'c', 'a', 'a', 'b', 'b'}));
    // Taking the bytes hands them over and leaves the request empty.
    EXPECT_EQ(reread->takeBytes().size(), 6u);
    EXPECT_TRUE(reread->bytes().empty());
}

// The job itself runs on the worker, and the function it returns runs inside poll on the thread
// that calls it.
TEST_F(FileIoTest, SubmittedJobsHandTheirResultToTheUiThread) {
    std::thread::id uiThread = std::this_thread::get_id();
    std::thread::id workThread, doneThread;
    FileIo::submit([&]() -> FileIo::Completion {
        workThread = std::this_thread::get_id();
        return [&] { doneThread = std::this_thread::get_id(); };
    });
    // A job that throws is logged and gives no completion; later jobs still run.
    FileIo::submit([]() -> FileIo::Completion { throw std::runtime_error("boom"); });
    int after = 0;
    FileIo::submit([&]() -> FileIo::Completion { return [&] { ++after; }; });
    settle();
    EXPECT_NE(workThread, uiThread);
    EXPECT_EQ(doneThread, uiThread);
    EXPECT_EQ(after, 1);
    EXPECT_THROW(FileIo::submit(nullptr), std::invalid_argument);
}

// The reset lets the queued write reach the disk and discards only its event, so the later poll
// finds nothing to deliver.
TEST_F(FileIoTest, ResetDropsUndeliveredEventsButKeepsTheWrites) {
    int events = 0;
    auto request = FileIo::write(dir / "w.txt", Bytes{'x'});
    request->addEventListener("complete", [&](Event&) { ++events; });
    FileIo::resetForTests();
    EXPECT_EQ(FileIo::poll(), 0u);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(rt::File::readText(dir / "w.txt"), "x");
}

}  // namespace
