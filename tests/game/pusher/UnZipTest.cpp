// Unpacking a package file into the writable root: the first folder of every
// entry dropped, a missing file and escaping entries refused with nothing written.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "PipelineFixture.h"
#include "engine/zip/ZipEvent.h"
#include "game/pusher/zip/UnZip.h"
#include "runtime/io/FileIo.h"

namespace {

using pipelinetest::zipOf;

class UnZipTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // A new unpacker: a failed one stays refused, as the app quits after it.
    void fresh() {
        listeners.clear();
        unzip = std::make_unique<game::UnZip>();
        for (const char* type : {engine::ZipEvent::DECOMPRESS_PROGRESS, engine::ZipEvent::DECOMPRESS_COMPLETE,
                                 engine::ZipEvent::DECOMPRESS_IOERROR})
            listeners.emplace_back(unzip->addEventListener(type, [this](rt::Event& e) {
                std::string line = e.type();
                if (const auto* progress = e.dataAs<engine::ZipEvent::Progress>())
                    line += " " + progress->url;
                if (const auto* text = e.dataAs<std::string>()) line += " " + *text;
                events.push_back(line);
            }));
    }
    // Polls the file worker until the unpacking has ended.
    void finish() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        auto ended = [&] {
            return !events.empty() && (events.back().rfind("decompress_complete", 0) == 0 ||
                                       events.back().rfind("decompress_ioError", 0) == 0);
        };
        while (!ended() && std::chrono::steady_clock::now() < deadline) {
            rt::FileIo::poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::filesystem::path target() const { return std::filesystem::path(dir.path()) / "root"; }

    testsupport::TempDir dir;
    std::unique_ptr<game::UnZip> unzip;
    std::vector<rt::ScopedListener> listeners;
    std::vector<std::string> events;
};

TEST_F(UnZipTest, EntriesLoseTheirFirstFolder) {
    dir.write("update.zip", zipOf({{"assetsPath/a.txt", "a"}, {"assetsPath/data/b.cfg", "b"}}, "update_6/"));
    unzip->decompress(dir.file("update.zip"), target());
    finish();
    EXPECT_EQ(events,
              (std::vector<std::string>{"decompress_progress assetsPath/a.txt",
                                        "decompress_progress assetsPath/data/b.cfg", "decompress_complete"}));
    EXPECT_EQ(rt::File::readText(target() / "assetsPath/data/b.cfg"), "b");
}

TEST_F(UnZipTest, AMissingPackageFileIsReported) {
    unzip->decompress(dir.file("none.zip"), target());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "decompress_ioError source is no exist [" + dir.file("none.zip") + "]");
    EXPECT_FALSE(rt::File::exists(target()));
}

TEST_F(UnZipTest, EscapingEntriesRefuseTheWholeArchiveBeforeAnythingIsWritten) {
    for (const char* escaping :
         {"../up.txt", "a/../../up.txt", "/abs.txt", "C:/drive.txt", "a\\..\\up.txt"}) {
        SCOPED_TRACE(escaping);
        fresh();
        events.clear();
        dir.write("bad.zip", zipOf({{"assetsPath/first.txt", "1"}, {escaping, "x"}}, "top/"));
        unzip->decompress(dir.file("bad.zip"), target());
        finish();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().rfind("decompress_ioError", 0), 0u) << events.back();
        EXPECT_FALSE(rt::File::exists(target() / "assetsPath/first.txt"));
        EXPECT_FALSE(rt::File::exists(std::filesystem::path(dir.path()) / "up.txt"));
    }
}

}  // namespace
