/*
 * Runs the synchronous File functions against a temporary folder and checks results, error texts
 * and what is left on disk. Most tests set up files through File itself and read them back; where
 * File's own behaviour would get in the way, they use the system directly, for permissions, links
 * and planted files. A recurring rule is that a whole-file write goes through a temporary beside
 * the target, so the target holds either the old or the new content.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "runtime/io/File.h"

namespace {

using rt::File;
using Bytes = std::vector<uint8_t>;

// Takes exactly the characters of the text, without a terminating zero.
Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

class FileTest : public ::testing::Test {
protected:
    iotest::TempFolder dir;
};

// Queries answer calmly for a missing path, with false or no size, while listing one throws. A
// folder has no size either.
TEST_F(FileTest, QueriesOnFilesFoldersAndMissingPaths) {
    File::writeText(dir / "a.txt", "hello");
    File::makeFolders(dir / "sub/deeper");
    struct Case {
        std::string name;
        bool exists, isDirectory;
        std::optional<uint64_t> size;
    };
    const Case cases[] = {
        {"a.txt", true, false, 5},
        {"sub", true, true, std::nullopt},
        {"sub/deeper", true, true, std::nullopt},
        {"missing", false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(File::exists(dir / c.name), c.exists) << c.name;
        EXPECT_EQ(File::isDirectory(dir / c.name), c.isDirectory) << c.name;
        EXPECT_EQ(File::size(dir / c.name), c.size) << c.name;
    }
    // Only direct children appear, by bare name: "deeper" is not listed. The comparison fixes
    // their order as well.
    EXPECT_EQ(File::list(dir.path()), (std::vector<std::string>{"a.txt", "sub"}));
    EXPECT_THROW(File::list(dir / "missing"), rt::FileError);
    EXPECT_THROW(File::list(dir / "a.txt"), rt::FileError);
}

TEST_F(FileTest, WritesCreateFoldersAndReadsReturnTheBytes) {
    // Zero bytes in the middle and at the end show that nothing treats the data as text.
    Bytes data = {0, 1, 2, 255, 0};
    File::writeAll(dir / "x/y/z.bin", data);
    EXPECT_EQ(File::readAll(dir / "x/y/z.bin"), data);
    // A shorter write must leave no tail of the earlier content.
    File::writeText(dir / "x/y/z.bin", "shorter");
    EXPECT_EQ(File::readText(dir / "x/y/z.bin"), "shorter");
    File::writeAll(dir / "empty", {});
    EXPECT_EQ(File::size(dir / "empty"), 0u);
}

TEST_F(FileTest, ReadErrorsNameThePathAndReason) {
    File::writeText(dir / "big", "0123456789");
    struct Case {
        std::filesystem::path path;
        uint64_t limit;
        std::string reason;
    };
    const Case cases[] = {
        {dir / "missing", File::kNoLimit, "No such file"},
        {dir.path(), File::kNoLimit, "Is a directory"},
        {dir / "big", 9, "File too large"},
    };
    for (const auto& c : cases) {
        try {
            File::readAll(c.path, c.limit);
            // Reached only if the read did not throw.
            ADD_FAILURE() << c.path;
        } catch (const rt::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.path.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // The limit is inclusive: ten bytes pass a limit of 10 and fail one of 9.
    EXPECT_EQ(File::readAll(dir / "big", 10).size(), 10u);
}

// The unsynced write replaces a file as the synced one does; only the wait for the disk differs.
TEST_F(FileTest, BothWholeFileWritesMakeFoldersReplaceAtomicallyAndRefuseAFolder) {
    struct Case {
        const char* what;
        // Both functions have the same signature, so one loop can hold them to the same rules.
        void (*write)(const std::filesystem::path&, std::span<const uint8_t>);
    };
    const Case cases[] = {{"synced", &File::writeAll}, {"unsynced", &File::writeAllUnsynced}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto folder = dir / c.what;
        c.write(folder / "x/y/z.bin", bytesOf("a longer first content"));
        c.write(folder / "x/y/z.bin", bytesOf("new"));
        EXPECT_EQ(File::readText(folder / "x/y/z.bin"), "new");
        // Two writes have gone by, and no temporary is left beside the file.
        EXPECT_EQ(File::list(folder / "x/y"), (std::vector<std::string>{"z.bin"}));
        // The first write made this path a folder. It must be refused and not replaced.
        EXPECT_THROW(c.write(folder / "x", bytesOf("x")), rt::FileError);
        EXPECT_TRUE(File::isDirectory(folder / "x"));
    }
    // Syncing reaches the disk of the nearest folder that exists.
    EXPECT_NO_THROW(File::syncFileSystem(dir.path()));
    EXPECT_NO_THROW(File::syncFileSystem(dir / "not/made/yet"));
}

TEST_F(FileTest, AtomicWriteLeavesNoTemporaryAndKeepsOldContentOnFailure) {
    File::writeText(dir / "memo.xml", "old");
    File::writeText(dir / "memo.xml", "new");
    EXPECT_EQ(File::list(dir.path()), (std::vector<std::string>{"memo.xml"}));

    // A folder where the temporary would go cannot be written: the target keeps its content.
    File::makeFolders(dir / "locked");
    File::writeText(dir / "locked/memo.xml", "old");
    // Without write permission no temporary can be created in the folder, though the file in it
    // stays readable. The permission is given back below so that the folder can be emptied again.
    ASSERT_EQ(::chmod((dir / "locked").c_str(), 0500), 0);
    // Root is not bound by permission bits, so the write would succeed and the check would mean
    // nothing.
    if (::geteuid() != 0) {
        EXPECT_THROW(File::writeText(dir / "locked/memo.xml", "new"), rt::FileError);
        EXPECT_EQ(File::readText(dir / "locked/memo.xml"), "old");
    }
    ::chmod((dir / "locked").c_str(), 0700);
    EXPECT_EQ(File::list(dir / "locked"), (std::vector<std::string>{"memo.xml"}));
    EXPECT_THROW(File::writeText(dir / "locked", "x"), rt::FileError);
}

// A temporary is the target's name followed by ".tmp-", a process id, a dash and a number. All
// parts must be there: "b.tmp-12-" lacks the number and ".tmp-12-3" the target's name, so both are
// kept as ordinary files.
TEST_F(FileTest, StaleTemporariesOfOtherProcessesAreRemovedEverywhereBelowAFolder) {
    const std::string mine = std::to_string(::getpid());
    const std::string other = std::to_string(::getpid() + 1);
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {"memo.xml.tmp-" + other + "-0", true},
        {"assetsPath/ui/a.img.tmp-" + other + "-17", true},
        {"assetsPath/ui/a.img.tmp-" + mine + "-3", false},  // a write of this process, maybe under way
        {"assetsPath/ui/a.img", false},
        {"notes.tmp-draft", false},
        {"b.tmp-12-", false},
        {".tmp-12-3", false},
    };
    for (const Case& c : cases) File::writeText(dir / c.name, "x");
    EXPECT_EQ(File::removeStaleTemporaries(dir.path()), 2u);
    for (const Case& c : cases) EXPECT_EQ(File::exists(dir / c.name), !c.removed) << c.name;
    // A folder that does not exist counts as nothing to remove, not as an error.
    EXPECT_EQ(File::removeStaleTemporaries(dir / "missing"), 0u);
}

TEST_F(FileTest, AWriteWhoseTemporaryNameIsTakenTakesTheNextOne) {
    // Left by an earlier process that had this one's id, ahead of this one's
    // count of writes: not this write's to remove or overwrite.
    const std::string mine = std::to_string(::getpid());
    auto taken = [&](int n) { return dir / ("c.txt.tmp-" + mine + "-" + std::to_string(n)); };
    // Plain streams are used because a write through File would make temporaries of its own and
    // move the count on.
    for (int n = 0; n < 40; ++n) std::ofstream(taken(n)) << "old";
    File::writeText(dir / "c.txt", "new");
    EXPECT_EQ(File::readText(dir / "c.txt"), "new");
    // The planted files must survive with their content, which rules out both reusing and deleting
    // them.
    for (int n = 0; n < 40; ++n) EXPECT_EQ(File::readText(taken(n)), "old") << n;
}

TEST_F(FileTest, ErrorsTellAFullDisk) {
    // /dev/full refuses every write for want of space.
    if (!File::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    try {
        File::writeAt("/dev/full", 0, bytesOf("x"));
        ADD_FAILURE() << "written";
    } catch (const rt::FileError& e) {
        EXPECT_TRUE(e.noSpace()) << e.what();
    }
    // The counterpart: a missing file carries an error code too, but must not be reported as a
    // lack of space.
    try {
        File::readAll(dir / "missing");
    } catch (const rt::FileError& e) {
        EXPECT_FALSE(e.noSpace());
        EXPECT_NE(e.code(), 0);
    }
}

// The steps build on each other. After the third the file has 8 bytes, so writing at offset 10
// fills bytes 8 and 9 with zeros and makes it 11 long. The explicit length is needed because a
// string literal would otherwise end at the first zero.
TEST_F(FileTest, WriteAtKeepsTheRestAndFillsGapsWithZeros) {
    struct Step {
        uint64_t offset;
        std::string bytes;
        std::string after;
    };
    const Step steps[] = {
        {0, "abcdef", "abcdef"},
        {2, "XY", "abXYef"},
        {6, "gh", "abXYefgh"},
        {10, "!", std::string("abXYefgh\0\0!", 11)},
        {0, "", std::string("abXYefgh\0\0!", 11)},
    };
    for (const auto& s : steps) {
        File::writeAt(dir / "part/file.zip", s.offset, bytesOf(s.bytes));
        EXPECT_EQ(File::readText(dir / "part/file.zip"), s.after) << s.offset;
    }
}

// The tree holds a link to a folder outside it. Removal deletes the link itself and must not
// follow it, or the file in "keep" would be lost.
TEST_F(FileTest, RemoveDeletesFilesAndTreesButNotLinkTargets) {
    File::writeText(dir / "keep/inside.txt", "x");
    File::writeText(dir / "tree/a/b.txt", "x");
    std::filesystem::create_symlink(dir / "keep", dir / "tree/link");
    EXPECT_TRUE(File::remove(dir / "tree"));
    EXPECT_FALSE(File::exists(dir / "tree"));
    EXPECT_TRUE(File::exists(dir / "keep/inside.txt"));
    EXPECT_TRUE(File::remove(dir / "keep/inside.txt"));
    // The result tells whether there was something to delete, so the second call gives false.
    EXPECT_FALSE(File::remove(dir / "keep/inside.txt"));
}

}  // namespace
