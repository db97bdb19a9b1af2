/*
 * Runs Ziplib over archives built in memory and checks the events it fires and the files it
 * leaves. decompress queues writes on the worker of FileIo; waitIdle lets that worker finish, and
 * poll hands the results back, which starts the next entry unless the worker was told to write
 * them all in one go. Tests repeat these two calls until a Recorder has seen an end. The fixture's
 * recorder listens to the fixture's wrapper alone, so a test that makes its own Ziplib attaches
 * its own listeners.
 */
#include "engine/zip/Ziplib.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/zip/ZipEvent.h"
#include "engine/zip/ZipWriter.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"
#include "runtime/codec/ZipReader.h"
#include "runtime/io/File.h"
#include "runtime/io/FileIo.h"
#include "support/RenderTestSupport.h"

using engine::ZipEvent;
using engine::Ziplib;
using engine::ZipWriter;
namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string name;
    std::string content;
};

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The entries keep the given order, on which the expected progress depends. Names must not be
// empty, as back() needs a character; the write is skipped for folders because ZipWriter throws
// there.
std::vector<uint8_t> archive(const std::vector<Entry>& entries) {
    ZipWriter writer;
    for (const Entry& e : entries) {
        writer.putNextEntry(e.name);
        if (e.name.back() != '/') writer.write(bytesOf(e.content));
    }
    return writer.finish();
}

// Every event a wrapper fires, in order.
struct Recorder {
    // Fields that an event does not carry keep their defaults, so an empty error means that no
    // message was sent.
    struct Seen {
        std::string type;
        double progress = 0;
        std::string url;
        std::string error;
        ZipEvent::Cause cause = ZipEvent::Cause::NONE;
    };
    std::vector<Seen> seen;

    void listen(Ziplib& zip) {
        for (const char* type : {ZipEvent::DECOMPRESS_PROGRESS, ZipEvent::DECOMPRESS_COMPLETE,
                                 ZipEvent::DECOMPRESS_IOERROR, ZipEvent::COMPRESS_COMPLETE}) {
            // The listener holds the address of this Recorder, so the Recorder must not move or go
            // away while the wrapper can still fire.
            zip.addEventListener(type, [this](rt::Event& e) {
                Seen s;
                s.type = e.type();
                if (auto* p = e.dataAs<ZipEvent::Progress>()) s.progress = p->progress, s.url = p->url;
                if (auto* m = e.dataAs<std::string>()) s.error = *m;
                if (auto* z = dynamic_cast<ZipEvent*>(&e)) s.cause = z->cause();
                seen.push_back(s);
            });
        }
    }
    // Looks at the last event, so clearing seen makes the recorder ready for a next run. An I/O
    // error ends a run as much as completion does; the end of packing does not count.
    bool ended() const {
        return !seen.empty() && (seen.back().type == ZipEvent::DECOMPRESS_COMPLETE ||
                                 seen.back().type == ZipEvent::DECOMPRESS_IOERROR);
    }
    std::vector<std::string> progressUrls() const {
        std::vector<std::string> urls;
        for (const Seen& s : seen)
            if (s.type == ZipEvent::DECOMPRESS_PROGRESS) urls.push_back(s.url);
        return urls;
    }
};

class ZiplibTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both hold state for the whole process: a write or a clock setting left by an earlier
        // test must not reach this one.
        rt::FileIo::resetForTests();
        rt::Clock::resetForTests();
        recorder.listen(zip);
        target = fs::path(dir.path()) / "docs";
        fs::create_directories(target);
    }
    void TearDown() override { rt::FileIo::resetForTests(); }

    // Hands the worker's finished writes back until the unpacking ends or stalls.
    void drain() {
        // Each hand-back may queue the next entry, hence the loop. A poll that returns 0 means
        // nothing more will come by itself, as during a pause or after a dispose; the cap of 1000
        // rounds stops an endless run. The ASSERT leaves drain, not the test that called it.
        for (int round = 0; round < 1000 && !recorder.ended(); ++round) {
            ASSERT_TRUE(rt::FileIo::waitIdle());
            if (rt::FileIo::poll() == 0) break;
        }
    }
    std::string read(const fs::path& path) {
        auto bytes = rt::File::readAll(path);
        return {bytes.begin(), bytes.end()};
    }
    // Every file and folder below the test folder, relative to it.
    std::vector<std::string> tree() {
        std::vector<std::string> found;
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            found.push_back(e.path().lexically_relative(dir.path()).string());
        // The iterator gives no fixed order, so the names are sorted before they are compared.
        std::sort(found.begin(), found.end());
        return found;
    }

    testsupport::TempDir dir;
    fs::path target;
    Ziplib zip;
    Recorder recorder;
};

// Five entries, of which three are files. "top.txt" lies outside the leading folder, so a cut of
// the first folder has nothing to take from it.
const std::vector<Entry> kPackage = {
    {"pkg/", ""},       {"pkg/assetsPath/ui/a.img", "picture"},
    {"top.txt", "top"}, {"pkg/README", "no dot in this name"},
    {"pkg/sub/", ""},
};

// isSplineHead cuts the first folder of a name: "pkg/sub/" becomes "sub" and "pkg/" becomes
// nothing. fileName puts one more folder under the target, yet the reported urls do not show it.
TEST_F(ZiplibTest, UnpacksEveryEntryWithProgressUnderTheChosenFolder) {
    struct Case {
        bool isSplineHead;
        std::string fileName;
        std::string picture, top, readme, folder;  // relative to the target
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {true,
         "",
         "assetsPath/ui/a.img",
         "top.txt",
         "README",
         "sub",
         {"assetsPath/ui/a.img", "top.txt", "README"}},
        {true,
         "S",
         "S/assetsPath/ui/a.img",
         "S/top.txt",
         "S/README",
         "S/sub",
         {"assetsPath/ui/a.img", "top.txt", "README"}},
        {false,
         "",
         "pkg/assetsPath/ui/a.img",
         "top.txt",
         "pkg/README",
         "pkg/sub",
         {"pkg/assetsPath/ui/a.img", "top.txt", "pkg/README"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        fs::remove_all(target);
        // These hide the fixture's members, so every case starts with an idle wrapper and no
        // events; drain would watch the other recorder, hence the loop below.
        Ziplib zip;
        Recorder recorder;
        recorder.listen(zip);
        zip.decompress(archive(kPackage), c.fileName, target, c.isSplineHead);
        EXPECT_TRUE(zip.isDecompressing());
        for (int round = 0; round < 100 && !recorder.ended(); ++round) {
            ASSERT_TRUE(rt::FileIo::waitIdle());
            rt::FileIo::poll();
        }

        EXPECT_EQ(read(target / c.picture), "picture");
        EXPECT_EQ(read(target / c.top), "top");
        EXPECT_EQ(read(target / c.readme), "no dot in this name");
        EXPECT_TRUE(rt::File::isDirectory(target / c.folder));
        EXPECT_EQ(recorder.progressUrls(), c.urls);
        // Progress counts every entry, folders included: the last stays below 1.
        ASSERT_EQ(recorder.seen.size(), 4u);
        // "pkg/" counts as entry 1 without an event of its own, so the first file reports 2/5.
        // README is entry 4; the closing folder entry is the fifth and reports nothing.
        EXPECT_DOUBLE_EQ(recorder.seen[0].progress, 2.0 / 5);
        EXPECT_DOUBLE_EQ(recorder.seen[2].progress, 4.0 / 5);
        EXPECT_EQ(recorder.seen.back().type, ZipEvent::DECOMPRESS_COMPLETE);
        EXPECT_FALSE(zip.isDecompressing());
    }
}

TEST_F(ZiplibTest, WritesOneEntryAtATimeAndReplacesExistingFiles) {
    // Longer than the new text, so a write that did not shorten the file would show its tail.
    rt::File::writeText(target / "top.txt", "old and longer content");
    zip.decompress(archive({{"a.txt", "a"}, {"top.txt", "top"}}), "", target);
    // The first entry is under way; the second waits for its close.
    ASSERT_EQ(recorder.seen.size(), 1u);
    // The worker has finished a.txt by now, but the second write is queued by poll, so top.txt
    // keeps its old text until then.
    ASSERT_TRUE(rt::FileIo::waitIdle());
    EXPECT_EQ(read(target / "top.txt"), "old and longer content");
    rt::FileIo::poll();
    EXPECT_EQ(recorder.seen.size(), 2u);
    drain();
    EXPECT_EQ(read(target / "top.txt"), "top");
    EXPECT_TRUE(recorder.ended());
}

// A folder named with its closing slash, as the folder settings write it.
TEST_F(ZiplibTest, ATargetFolderNamedWithItsClosingSlashTakesTheEntries) {
    zip.decompress(archive({{"sub/a.txt", "a"}}), "", fs::path(target.string() + "/"));
    drain();
    EXPECT_TRUE(recorder.ended());
    EXPECT_EQ(read(target / "sub" / "a.txt"), "a");
}

TEST_F(ZiplibTest, RefusesTheWholeArchiveForAnEntryThatCouldLeaveTheTarget) {
    fs::create_directories(fs::path(dir.path()) / "outside");
    // The link lies inside the target but leads to a folder beside it, so a check of names alone
    // would let "link/escaped.txt" through.
    fs::create_directory_symlink(fs::path(dir.path()) / "outside", target / "link");
    // "pkg/a/../b.txt" would end inside the target, yet its ".." is refused all the same. The
    // x.txt case has a plain entry name; there the refused part is fileName.
    struct Case {
        std::string name;
        bool isSplineHead;
        std::string fileName;
    };
    // "/etc/passwd.txt" with the cut: the raw name counts, not only what the cut leaves.
    const Case cases[] = {
        {"/abs.txt", false, ""},
        {"/etc/passwd.txt", true, ""},
        {"C:/x.txt", false, ""},
        {"c:x.txt", false, ""},
        {"a\\b.txt", false, ""},
        {"../up.txt", false, ""},
        {"pkg/../../up.txt", true, ""},
        {"pkg/a/../b.txt", false, ""},
        {"x.txt", false, "../sibling"},
        {"link/escaped.txt", false, ""},
        {"pkg/link/escaped.txt", true, ""},
        // The link itself named by an entry: resolved whole, not as a name in its folder.
        {"link", false, ""},
        {"link/", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ziplib zip;
        Recorder recorder;
        recorder.listen(zip);
        rt::LogCapture log;
        // A harmless entry first: nothing at all may be written.
        zip.decompress(archive({{"first.txt", "1"}, {c.name, "evil"}}), c.fileName, target, c.isSplineHead);
        // Watches the fixture's recorder, which hears nothing here, and so goes on until poll
        // returns 0: a write queued by mistake would have been done by then.
        drain();
        ASSERT_EQ(recorder.seen.size(), 1u);
        EXPECT_EQ(recorder.seen[0].type, ZipEvent::DECOMPRESS_IOERROR);
        EXPECT_NE(recorder.seen[0].error, "");
        EXPECT_TRUE(log.contains("[ERROR] "));
        EXPECT_TRUE(zip.isDecompressing());  // stays marked until disposed
    }
    // After all cases just the folders and the link made above exist: neither first.txt nor a file
    // in outside.
    EXPECT_EQ(tree(), (std::vector<std::string>{"docs", "docs/link", "outside"}));
}

TEST_F(ZiplibTest, LimitsGuardAgainstArchiveBombs) {
    const std::string big(1000, 'z');  // compresses to a few bytes
    struct Case {
        const char* what;
        // In order: number of entries, bytes of one entry, bytes of all together, measured
        // unpacked. Each limit is inclusive and folders count as entries: "c/" is the third entry,
        // and two entries of 1000 bytes pass at 2000 but not at 1999.
        Ziplib::Limits limits;
        std::vector<Entry> entries;
        bool refused;
    };
    const Case cases[] = {
        {"entries at the limit", {3, 1000, 3000}, {{"a", "1"}, {"b", "2"}, {"c/", ""}}, false},
        {"one entry too many", {2, 1000, 3000}, {{"a", "1"}, {"b", "2"}, {"c/", ""}}, true},
        {"entry at its limit", {10, 1000, 3000}, {{"a", big}}, false},
        {"entry too large", {10, 999, 3000}, {{"a", big}}, true},
        {"total at its limit", {10, 1000, 2000}, {{"a", big}, {"b", big}}, false},
        {"total too large", {10, 1000, 1999}, {{"a", big}, {"b", big}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(target);
        Ziplib zip(c.limits);
        Recorder recorder;
        recorder.listen(zip);
        zip.decompress(archive(c.entries), "", target);
        for (int round = 0; round < 100 && !recorder.ended(); ++round) {
            ASSERT_TRUE(rt::FileIo::waitIdle());
            rt::FileIo::poll();
        }
        ASSERT_TRUE(recorder.ended());
        EXPECT_EQ(recorder.seen.back().type,
                  c.refused ? ZipEvent::DECOMPRESS_IOERROR : ZipEvent::DECOMPRESS_COMPLETE);
        // "a" comes first in every archive here, so its absence shows that the refusal came before
        // any write.
        EXPECT_EQ(rt::File::exists(target / "a"), !c.refused);
    }
}

TEST_F(ZiplibTest, DamagedArchivesAndFailedWritesEndWithAnIoError) {
    std::vector<uint8_t> good = archive({{"a.txt", "first"}, {"b.txt", std::string(5000, 'b')}});
    // Damage the deflated data of b.txt: the local header's name, then its data.
    std::vector<uint8_t> damaged = good;
    // The search meets the local header first, because the list of all entries stands at the end
    // of a zip. That list stays whole, so the archive opens and a.txt is unpacked before the
    // damage shows.
    const std::string marker = "b.txt";
    auto at = std::search(damaged.begin(), damaged.end(), marker.begin(), marker.end());
    ASSERT_NE(at, damaged.end());
    size_t data = size_t(at - damaged.begin()) + marker.size();
    damaged[data + 4] ^= 0xff;
    damaged[data + 5] ^= 0xff;
    // Half the archive lacks the entry list at its end, so not even a.txt can be unpacked.
    std::vector<uint8_t> cut(good.begin(), good.begin() + good.size() / 2);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // Whether a.txt, the first entry, is on disk after the failure: refusals found before
        // unpacking leave nothing, failures met on the way keep it.
        bool firstStays;
        ZipEvent::Cause cause;
    };
    rt::File::writeText(target / "block", "a file where a folder should be");
    using Cause = ZipEvent::Cause;
    const Case cases[] = {
        {"no archive", bytesOf("hello, not a zip"), false, Cause::DAMAGED},
        {"nothing", {}, false, Cause::DAMAGED},
        {"cut short", cut, false, Cause::DAMAGED},
        {"damaged entry", damaged, true, Cause::DAMAGED},  // what was written before stays
        {"write fails", archive({{"a.txt", "first"}, {"block/x.txt", "x"}}), true, Cause::NOT_WRITTEN},
        {"an entry leading outside", archive({{"a.txt", "first"}, {"../x.txt", "x"}}), false, Cause::DAMAGED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(target / "a.txt");
        Ziplib zip;
        Recorder recorder;
        recorder.listen(zip);
        zip.decompress(c.bytes, "", target);
        for (int round = 0; round < 100 && !recorder.ended(); ++round) {
            ASSERT_TRUE(rt::FileIo::waitIdle());
            rt::FileIo::poll();
        }
        ASSERT_TRUE(recorder.ended());
        EXPECT_EQ(recorder.seen.back().type, ZipEvent::DECOMPRESS_IOERROR);
        EXPECT_FALSE(recorder.seen.back().error.empty());
        EXPECT_EQ(recorder.seen.back().cause, c.cause);
        EXPECT_EQ(rt::File::exists(target / "a.txt"), c.firstStays);
        EXPECT_TRUE(zip.isDecompressing());
    }
}

TEST_F(ZiplibTest, TheLastEntryIsWrittenAfterEveryOtherOne) {
    const auto package = archive({{"pkg/a.txt", "a"},
                                  {"pkg/zzzzz/", ""},
                                  {"pkg/zzzzz/memo.xml", "<root/>"},
                                  {"pkg/b.txt", "b"},
                                  {"pkg/c.txt", "c"}});
    // The name is given as it reads after the cut, without "pkg/".
    zip.setLastEntry("zzzzz/memo.xml");
    // Cut short after the second file, as a run killed on the way would be.
    zip.decompress(package, "", target, true);
    // Round one ends a.txt and starts b.txt; round two ends b.txt and starts c.txt, so dispose
    // comes with c.txt already handed to the worker.
    for (int written = 0; written < 2; ++written) {
        ASSERT_TRUE(rt::FileIo::waitIdle());
        rt::FileIo::poll();
    }
    zip.dispose();
    ASSERT_TRUE(rt::FileIo::waitIdle());
    rt::FileIo::poll();
    EXPECT_TRUE(rt::File::exists(target / "b.txt"));
    EXPECT_FALSE(rt::File::exists(target / "zzzzz" / "memo.xml"));

    Ziplib whole;
    Recorder seen;
    seen.listen(whole);
    whole.setLastEntry("zzzzz/memo.xml");
    whole.decompress(package, "", target, true);
    for (int round = 0; round < 100 && !seen.ended(); ++round) {
        ASSERT_TRUE(rt::FileIo::waitIdle());
        rt::FileIo::poll();
    }
    EXPECT_EQ(seen.progressUrls(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "zzzzz/memo.xml"}));
    // As the last of five the file reports 5/5, though it is third in the archive.
    EXPECT_DOUBLE_EQ(seen.seen[3].progress, 1.0);
    EXPECT_EQ(read(target / "zzzzz" / "memo.xml"), "<root/>");
}

TEST_F(ZiplibTest, EmptyArchivesAndSkippedEntriesCompleteAtOnce) {
    // Nothing has to be written, so the event fires inside decompress, with no poll.
    zip.decompress(archive({}), "", target);
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].type, ZipEvent::DECOMPRESS_COMPLETE);

    // A file entry whose target is an existing folder is skipped quietly.
    fs::create_directories(target / "taken.txt");
    recorder.seen.clear();
    zip.decompress(archive({{"d/", ""}, {"taken.txt", "x"}}), "", target);
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].type, ZipEvent::DECOMPRESS_COMPLETE);
    EXPECT_TRUE(rt::File::isDirectory(target / "d"));
    EXPECT_TRUE(rt::File::isDirectory(target / "taken.txt"));
}

TEST_F(ZiplibTest, BusyWrapperRefusesAndFiresNothing) {
    rt::LogCapture log;
    zip.decompress(archive({{"a.txt", "a"}, {"b.txt", "b"}}), "", target);
    // Refused calls must not disturb the run: a.txt and b.txt still arrive, and no event tells of
    // the refusal, just the log.
    zip.decompress(archive({{"c.txt", "c"}}), "", target);
    zip.clear();
    EXPECT_TRUE(log.contains("[WARN] zip: already decompressing, the call is refused"));
    EXPECT_TRUE(log.contains("[WARN] zip: the decompression cannot be cleared while it runs"));
    drain();
    EXPECT_EQ(recorder.progressUrls(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_FALSE(rt::File::exists(target / "c.txt"));

    // Once done it takes the next archive.
    zip.decompress(archive({{"c.txt", "c"}}), "", target);
    drain();
    EXPECT_EQ(read(target / "c.txt"), "c");
}

TEST_F(ZiplibTest, PauseRunsOnTheVirtualClockBetweenEntries) {
    zip.decompress(archive({{"a.txt", "a"}, {"d/", ""}, {"b.txt", "b"}}), "", target, false, 100);
    // Writes a.txt and then stops, since the next step hangs on a timer and poll has nothing to
    // hand back.
    drain();
    ASSERT_EQ(recorder.progressUrls().size(), 1u);
    // Moving the clock fires nothing by itself; fireDue runs what is due. At 99 ms the timer still
    // waits, at 100 it runs. "d/" costs no pause of its own: the same step passes it and starts
    // b.txt.
    rt::Clock::advanceMs(99);
    rt::Timer::fireDue();
    EXPECT_EQ(recorder.progressUrls().size(), 1u);
    rt::Clock::advanceMs(1);
    rt::Timer::fireDue();
    EXPECT_EQ(recorder.progressUrls(), (std::vector<std::string>{"a.txt", "b.txt"}));
    // The step that finds no entry left waits its pause as well.
    drain();
    EXPECT_FALSE(recorder.ended());
    rt::Clock::advanceMs(100);
    rt::Timer::fireDue();
    EXPECT_EQ(recorder.seen.back().type, ZipEvent::DECOMPRESS_COMPLETE);
}

TEST_F(ZiplibTest, DisposeDuringUnpackingDropsTheRest) {
    zip.decompress(archive({{"a.txt", "a"}, {"b.txt", "b"}}), "", target);
    // The progress of a.txt was fired inside decompress, so one event is there before dispose and
    // none may follow.
    zip.dispose();
    EXPECT_FALSE(zip.isDecompressing());
    drain();
    EXPECT_EQ(recorder.seen.size(), 1u);
    EXPECT_FALSE(rt::File::exists(target / "b.txt"));

    // A listener may destroy the wrapper while it reports progress.
    auto owned = std::make_unique<Ziplib>();
    // Destroys the wrapper while its own event is being dispatched, so decompress must not touch a
    // member once a listener has run.
    owned->addEventListener(ZipEvent::DECOMPRESS_PROGRESS, [&owned](rt::Event&) { owned.reset(); });
    owned->decompress(archive({{"c.txt", "c"}, {"d.txt", "d"}}), "", target);
    EXPECT_EQ(owned, nullptr);
    drain();
    EXPECT_FALSE(rt::File::exists(target / "d.txt"));
}

// In one go the worker writes every entry without waiting for a frame: one
// hand-back gives every event, in the order of the entries, the last entry last.
TEST_F(ZiplibTest, InOneGoEveryEntryIsWrittenBeforeTheFirstHandBack) {
    const auto package = archive({{"pkg/a.txt", "a"},
                                  {"pkg/zzzzz/", ""},
                                  {"pkg/zzzzz/memo.xml", "<root/>"},
                                  {"pkg/d/", ""},
                                  {"pkg/d/b.txt", "b"},
                                  {"pkg/c.txt", "c"}});
    zip.setInOneGo(true);
    zip.setLastEntry("zzzzz/memo.xml");
    zip.decompress(package, "", target, true);
    // One at a time, the first progress would already be here; in one go the events wait for poll.
    EXPECT_TRUE(recorder.seen.empty());
    ASSERT_TRUE(rt::FileIo::waitIdle());
    EXPECT_EQ(read(target / "d" / "b.txt"), "b");
    EXPECT_EQ(read(target / "zzzzz" / "memo.xml"), "<root/>");
    rt::FileIo::poll();
    ASSERT_TRUE(recorder.ended());
    EXPECT_EQ(recorder.seen.back().type, ZipEvent::DECOMPRESS_COMPLETE);
    EXPECT_EQ(recorder.progressUrls(),
              (std::vector<std::string>{"a.txt", "d/b.txt", "c.txt", "zzzzz/memo.xml"}));
    // Progress counts every entry, folders included, as one at a time does.
    EXPECT_DOUBLE_EQ(recorder.seen[0].progress, 1.0 / 6);
    EXPECT_DOUBLE_EQ(recorder.seen[1].progress, 4.0 / 6);
    EXPECT_DOUBLE_EQ(recorder.seen[3].progress, 1.0);
    EXPECT_FALSE(zip.isDecompressing());

    // Done, it takes the next archive; an empty one completes at once.
    recorder.seen.clear();
    zip.decompress(archive({}), "", target);
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].type, ZipEvent::DECOMPRESS_COMPLETE);
}

// A failed entry stops the worker: nothing after it is written, the last entry least of all.
TEST_F(ZiplibTest, InOneGoAFailedEntryStopsTheRest) {
    rt::File::writeText(target / "block", "a file where a folder should be");
    // "e.txt" stands after memo.xml in the archive, and memo.xml is moved behind it, so both must
    // be missing after the failure at block/x.txt.
    const auto package = archive(
        {{"a.txt", "first"}, {"block/x.txt", "x"}, {"c.txt", "c"}, {"memo.xml", "<root/>"}, {"e.txt", "e"}});
    zip.setInOneGo(true);
    zip.setLastEntry("memo.xml");
    zip.decompress(package, "", target);
    drain();
    ASSERT_TRUE(recorder.ended());
    EXPECT_EQ(recorder.seen.back().type, ZipEvent::DECOMPRESS_IOERROR);
    EXPECT_EQ(recorder.seen.back().cause, ZipEvent::Cause::NOT_WRITTEN);
    // The failed entry reports no progress, so the list ends with the one before it.
    EXPECT_EQ(recorder.progressUrls(), (std::vector<std::string>{"a.txt"}));
    EXPECT_EQ(read(target / "a.txt"), "first");
    for (const char* unwritten : {"c.txt", "e.txt", "memo.xml"})
        EXPECT_FALSE(rt::File::exists(target / unwritten));
    EXPECT_TRUE(zip.isDecompressing());  // stays marked until disposed
}

// Dropped before the worker reaches it, an unpacking writes nothing and fires nothing.
TEST_F(ZiplibTest, InOneGoDisposeOrAListenerDestroyingTheWrapperDropsTheRest) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The worker is held until both unpackings are dropped.
    rt::FileIo::submit([released]() -> rt::FileIo::Completion {
        released.wait();
        return [] {};
    });
    zip.setInOneGo(true);
    zip.decompress(archive({{"a.txt", "a"}, {"b.txt", "b"}}), "", target);
    zip.dispose();
    EXPECT_FALSE(zip.isDecompressing());

    auto owned = std::make_unique<Ziplib>();
    owned->setInOneGo(true);
    // Runs within poll, with the progress of d.txt and the completion still to be fired; both have
    // to be dropped with the wrapper.
    owned->addEventListener(ZipEvent::DECOMPRESS_PROGRESS, [&owned](rt::Event&) { owned.reset(); });
    owned->decompress(archive({{"c.txt", "c"}, {"d.txt", "d"}}), "", target);
    // Has to come before drain, whose waitIdle would otherwise wait for the held worker.
    release.set_value();
    drain();
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_FALSE(rt::File::exists(target / "a.txt"));
    EXPECT_FALSE(rt::File::exists(target / "b.txt"));
    // The listener destroyed the wrapper at the first entry's progress; the second was written already.
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(read(target / "c.txt"), "c");
}

TEST_F(ZiplibTest, PacksFilesAndFoldersInListingOrderAndUnpacksThemBack) {
    fs::path src = fs::path(dir.path()) / "src";
    rt::File::writeText(src / "f" / "x", "x content");
    fs::create_directories(src / "f" / "s");
    rt::File::writeText(src / "one.txt", "one");
    rt::File::writeText(src / "gone.txt", "gone");

    zip.addFile(src / "one.txt");
    zip.addFile(src / "f");
    zip.addFile(src / "gone.txt");
    zip.addFile(src / "one.txt");  // again: packed once, in its first place
    zip.removeFile(src / "gone.txt");
    zip.removeFile(src / "never-added");
    EXPECT_EQ(zip.data(), nullptr);
    // Packing works inside the call: event, bytes and the cleared busy mark are there when it
    // returns, with no poll.
    zip.compress();
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].type, ZipEvent::COMPRESS_COMPLETE);
    EXPECT_FALSE(zip.isCompressing());
    ASSERT_NE(zip.data(), nullptr);

    rt::ZipReader reader = rt::ZipReader::fromMemory(*zip.data());
    std::vector<std::string> names;
    for (const auto& e : reader.entries()) names.push_back(e.name);
    // A folder goes in under its own name with all that lies below. "f/s/" comes before "f/x"
    // although x was made first, and the empty folder keeps an entry of its own.
    EXPECT_EQ(names, (std::vector<std::string>{"one.txt", "f/", "f/s/", "f/x"}));

    zip.decompress(*zip.data(), "", target);
    drain();
    EXPECT_EQ(read(target / "one.txt"), "one");
    EXPECT_EQ(read(target / "f" / "x"), "x content");
    EXPECT_TRUE(rt::File::isDirectory(target / "f" / "s"));

    zip.clear();
    EXPECT_EQ(zip.data(), nullptr);
    zip.compress();  // the set was emptied too
    // An empty set still packs to a readable archive, not to null.
    EXPECT_TRUE(rt::ZipReader::fromMemory(*zip.data()).entries().empty());
}

TEST_F(ZiplibTest, PackingAFileThatCannotBeReadThrowsAndLeavesTheWrapperUsable) {
    zip.addFile(fs::path(dir.path()) / "missing.txt");
    // addFile takes a path that does not exist; the failure comes when compress reads it, which
    // must then take back its busy mark.
    EXPECT_THROW(zip.compress(), rt::FileError);
    EXPECT_FALSE(zip.isCompressing());
    EXPECT_TRUE(recorder.seen.empty());
}

// write needs an open file entry: before the first putNextEntry there is none, and a folder entry
// takes no content. A name may be used once per archive.
TEST(ZipWriterTest, MisuseThrows) {
    ZipWriter writer;
    EXPECT_THROW(writer.write(bytesOf("x")), std::logic_error);
    writer.putNextEntry("d/");
    EXPECT_THROW(writer.write(bytesOf("x")), std::logic_error);
    writer.putNextEntry("a");
    EXPECT_THROW(writer.putNextEntry("a"), std::invalid_argument);
}

}  // namespace
