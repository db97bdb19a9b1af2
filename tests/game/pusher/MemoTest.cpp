// The version memo: its numbers read from the file, written back over it,
// an element or a file that is missing created when a number is recorded,
// and the carried memo read once.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <filesystem>

#include "engine/core/GameConfig.h"
#include "game/pusher/version/Memo.h"
#include "game/pusher/version/ZzzzzMemo.h"
#include "runtime/app/Log.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/File.h"
#include "support/RenderTestSupport.h"

namespace {

using game::Memo;

// Each test works on memo.xml in a temporary folder of its own. TearDown resets the process-wide
// state that some tests set, above all the ZzzzzMemo instance, which would otherwise hand its
// numbers to the next test.
class MemoTest : public ::testing::Test {
protected:
    void TearDown() override {
        game::ZzzzzMemo::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
        engine::GameConfig::resetForTests();
    }
    std::string file() const { return dir.file("memo.xml"); }
    void write(const std::string& text) const { dir.write("memo.xml", text); }
    std::string read() const { return rt::File::readText(file()); }

    testsupport::TempDir dir;
};

TEST_F(MemoTest, ReadsItsNumbersByNameUnderAnyRoot) {
    struct Case {
        const char* text;
        uint32_t resource, update, cfg;
    };
    // Elements are found by name in any order, and blanks around a number are ignored. A missing
    // element reads as 0, and so does text that is no plain uint32: "3x", "-1", and 4294967296,
    // which is one above the largest value. Digits inside a nested element do not count either.
    // exists() stays true in each case, so 0 alone does not mean that there is no memo.
    const Case cases[] = {
        {"<root><Resource>3</Resource><Update>5</Update><Cfg>4</Cfg></root>", 3, 5, 4},
        {"<memo>\n  <Cfg> 12 </Cfg>\n  <Resource>1</Resource>\n</memo>", 1, 0, 12},
        {"<root><Resource>3x</Resource><Update>-1</Update><Cfg>4294967296</Cfg></root>", 0, 0, 0},
        {"<root><Resource><b>3</b></Resource></root>", 0, 0, 0},
    };
    for (const Case& c : cases) {
        write(c.text);
        Memo memo(file());
        EXPECT_TRUE(memo.exists()) << c.text;
        EXPECT_EQ(memo.resource(), c.resource) << c.text;
        EXPECT_EQ(memo.update(), c.update) << c.text;
        EXPECT_EQ(memo.cfg(), c.cfg) << c.text;
    }
}

TEST_F(MemoTest, SavingWritesTheMemoIndentedWithoutADeclaration) {
    write("<root><Resource>3</Resource><Update>5</Update></root>");
    Memo memo(file());
    // Only Update is set. Resource is carried over from the loaded file, and Cfg, neither read nor
    // set, gets no element in the saved text.
    memo.setUpdate(6);
    EXPECT_TRUE(memo.save());
    EXPECT_EQ(read(), "<root>\n  <Resource>3</Resource>\n  <Update>6</Update>\n</root>\n");
}

// A start with nothing new writes nothing: a full disk cannot stop it.
TEST_F(MemoTest, AMemoThatHoldsTheNumbersAlreadyIsNotWrittenAgain) {
    write("<root>\n  <Resource>3</Resource>\n  <Update>5</Update>\n</root>\n");
    // The file's time is moved a day back, so that a write shows as a changed time even where the
    // file system keeps coarse times.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(file(), old);
    Memo memo(file());
    // reboot reports success although it writes nothing: true means that the file holds the
    // numbers, not that it was written.
    EXPECT_TRUE(memo.reboot());
    EXPECT_EQ(std::filesystem::last_write_time(file()), old) << "the same numbers: not written";
    memo.setUpdate(6);
    EXPECT_TRUE(memo.save());
    EXPECT_NE(std::filesystem::last_write_time(file()), old);
    EXPECT_EQ(memo.update(), 6u);
}

TEST_F(MemoTest, AWriteTheDiskRefusesIsLoggedAndReported) {
    write("<root><Resource>3</Resource></root>");
    Memo memo(file());
    memo.setResource(4);
    // The file gives way to a folder of the same name. The folder has a child, so it can't be
    // cleared away as an empty one and the save has to fail.
    rt::File::remove(file());
    rt::File::makeFolders(std::filesystem::path(file()) / "taken");
    rt::LogCapture log;
    EXPECT_FALSE(memo.save());
    EXPECT_FALSE(memo.reboot());
    EXPECT_TRUE(log.contains("Memo: not saved"));
    EXPECT_EQ(memo.resource(), 4u) << "the number stays in memory";
}

// A memo without Cfg: recording it adds the element, so that the package is not fetched again.
TEST_F(MemoTest, RecordingAMissingNumberAddsItsElement) {
    write("<root><Resource>3</Resource><Update>5</Update></root>");
    Memo memo(file());
    EXPECT_EQ(memo.cfg(), 0u);
    // Setting a number changes memory alone; reboot brings it to the file. The new element goes
    // after the existing ones, which keep their order.
    memo.setCfg(4);
    memo.reboot();
    EXPECT_EQ(memo.cfg(), 4u);
    EXPECT_EQ(read(), "<root>\n  <Resource>3</Resource>\n  <Update>5</Update>\n  <Cfg>4</Cfg>\n</root>\n");
}

TEST_F(MemoTest, WithoutAFileNothingIsWrittenUntilANumberIsRecorded) {
    const std::string missing = dir.file("assetsPath/zzzzz/memo.xml");
    Memo memo(missing);
    EXPECT_FALSE(memo.exists());
    EXPECT_EQ(memo.resource() + memo.update() + memo.cfg(), 0u);
    // Neither save nor reboot may create the file while no number has been recorded. An empty memo
    // on disk would make exists() true for an install that has none.
    memo.save();
    memo.reboot();
    EXPECT_FALSE(rt::File::exists(missing));

    // Recording one number is enough: the file appears, along with the folders above it, and holds
    // just that element.
    memo.setResource(3);
    memo.reboot();
    EXPECT_TRUE(memo.exists());
    EXPECT_EQ(memo.resource(), 3u);
    EXPECT_EQ(rt::File::readText(missing), "<root>\n  <Resource>3</Resource>\n</root>\n");
}

// A package unpacks its own memo over the file; the numbers in memory win on `reboot`, the file on
// `createXML`.
TEST_F(MemoTest, RebootKeepsTheNumbersInMemoryOverAnUnpackedMemo) {
    write("<root><Resource>3</Resource><Update>5</Update><Cfg>4</Cfg></root>");
    Memo memo(file());
    // The file changes behind the memo's back, after the constructor has read 3, 5 and 4. Of these
    // only Resource is set anew, yet reboot writes 7, 5, 4: numbers that were merely read also win
    // over the 9s in the file.
    write("<root><Resource>9</Resource><Update>9</Update><Cfg>9</Cfg></root>");
    memo.setResource(7);
    memo.reboot();
    EXPECT_EQ(read(), "<root>\n  <Resource>7</Resource>\n  <Update>5</Update>\n  <Cfg>4</Cfg>\n</root>\n");

    write("<root><Resource>9</Resource><Update>9</Update><Cfg>9</Cfg></root>");
    // createXML goes the other way and takes the file's numbers, dropping those in memory.
    memo.createXML();
    EXPECT_EQ(memo.update(), 9u);
}

TEST_F(MemoTest, AFileThatIsNoMemoIsRefusedAndChangesNothing) {
    write("<root><Resource>3</Resource><Update>5</Update></root>");
    Memo memo(file());
    // An unclosed root, plain text and an empty file are each logged as an error, and the numbers
    // read before stay. One memo object goes through the three in turn, so a bad file that cleared
    // it would show.
    for (const char* bad : {"<root><Resource>3</Resource>", "not xml", ""}) {
        write(bad);
        rt::LogCapture log;
        memo.createXML();
        EXPECT_TRUE(log.contains("[ERROR] Memo: ")) << bad;
        EXPECT_EQ(memo.resource(), 3u) << bad;
    }
    dir.write("memo.xml", std::string(70 * 1024, ' '));
    rt::LogCapture log;
    // This memo is constructed on the refused file and has no earlier numbers to keep, so it
    // counts as not existing.
    Memo large(file());
    EXPECT_FALSE(large.exists());
    EXPECT_TRUE(log.contains("[ERROR] Memo: "));
}

TEST_F(MemoTest, TheDefaultMemoLiesInTheWritableRoot) {
    // FILE_NAME has to be set before the memo is constructed, because a Memo without a path takes
    // its url from it.
    engine::GameConfig::FILE_NAME = dir.path() + "/root";
    Memo memo;
    EXPECT_EQ(memo.url(), std::filesystem::path(dir.path()) / "root" / "assetsPath" / "zzzzz" / "memo.xml");
}

TEST_F(MemoTest, TheCarriedMemoIsReadOnceFromTheAppFolder) {
    // The app folder and the file have to be in place before the first getInstance, since that
    // call is the one that reads.
    rt::AppFolders::getInstance().setAppFolder(dir.path());
    dir.write("assetsPath/zzzzz/memo.xml",
              std::string("<root><Resource>3</Resource><Update>5</Update><Cfg>4</Cfg></root>"));
    const game::ZzzzzMemo& carried = game::ZzzzzMemo::getInstance();
    EXPECT_TRUE(carried.exists());
    EXPECT_EQ(carried.resource(), 3u);
    EXPECT_EQ(carried.update(), 5u);
    EXPECT_EQ(carried.cfg(), 4u);
    // The file now says 8, but the instance still answers 3: it is not read again until it is
    // reset.
    dir.write("assetsPath/zzzzz/memo.xml", std::string("<root><Resource>8</Resource></root>"));
    EXPECT_EQ(game::ZzzzzMemo::getInstance().resource(), 3u);
}

}  // namespace
