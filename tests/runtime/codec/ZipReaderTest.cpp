/*
 * Builds a small archive with Python and checks that the reader lists and extracts its entries,
 * whether opened from a file or from memory. Entries are read by index in archive order, so the
 * indices in the tests depend on the order of the writestr calls in makeArchive. Damaged copies of
 * the same archive show which faults surface on opening and which on reading an entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFiles.h"
#include "runtime/codec/ZipReader.h"

namespace {

using codectest::TempDir;
using rt::DecodeError;
using rt::ZipReader;
using Bytes = std::vector<uint8_t>;

// Writes a package the way update packages are made, with Python's zipfile.
std::string makeArchive(const TempDir& dir) {
    std::string path = dir.file("pkg.zip");
    std::string script = dir.file("make.py");
    codectest::writeFile(script, [] {
        std::string py = R"(import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("pkg/", b"")
    z.writestr("pkg/assetsPath/ui/a.img", b"picture " * 1000, compress_type=zipfile.ZIP_DEFLATED)
    z.writestr("pkg/b.bin", bytes(range(256)), compress_type=zipfile.ZIP_STORED)
    z.writestr("top.txt", b"top")
    z.writestr("empty.txt", b"")
    z.writestr("\u6587\u4ef6.txt", "\u4e2d".encode())
)";
        return Bytes(py.begin(), py.end());
    }());
    codectest::run("python3 " + script + " " + path);
    return path;
}

std::string text(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

void expectPackage(const ZipReader& zip) {
    const auto& entries = zip.entries();
    // A fatal assertion, because the loop below indexes names[] by the entry count and would run
    // past its six elements if there were more.
    ASSERT_EQ(entries.size(), 6u);
    const char* names[] = {"pkg/",    "pkg/assetsPath/ui/a.img", "pkg/b.bin", "top.txt", "empty.txt",
                           "文件.txt"};
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].name, names[i]);
    EXPECT_TRUE(entries[0].isDirectory());
    EXPECT_FALSE(entries[1].isDirectory());
    // "picture " is 8 bytes, written 1000 times.
    EXPECT_EQ(entries[1].size, 8000u);
    EXPECT_LT(entries[1].compressedSize, entries[1].size);
    EXPECT_EQ(entries[2].compressedSize, 256u);

    std::string picture;
    for (int i = 0; i < 1000; ++i) picture += "picture ";
    EXPECT_EQ(text(zip.read(1)), picture);
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(zip.read(2), all);
    EXPECT_EQ(text(zip.read(3)), "top");
    EXPECT_TRUE(zip.read(4).empty());
    EXPECT_EQ(text(zip.read(5)), "中");
    EXPECT_TRUE(zip.read(0).empty());
    // An index past the last entry is a caller's mistake and throws out_of_range, unlike bad
    // archive data, which throws DecodeError.
    EXPECT_THROW(zip.read(6), std::out_of_range);
}

TEST(ZipReader, ReadsEntriesInArchiveOrderFromFileAndMemory) {
    TempDir dir;
    std::string path = makeArchive(dir);
    expectPackage(ZipReader::openFile(path));
    expectPackage(ZipReader::fromMemory(codectest::readFile(path)));
}

TEST(ZipReader, CapsTheEntrySize) {
    TempDir dir;
    ZipReader zip = ZipReader::fromMemory(codectest::readFile(makeArchive(dir)));
    // The cap is inclusive: the entry inflates to 8000 bytes, so 7999 refuses it and 8000 lets it
    // through.
    EXPECT_THROW(zip.read(1, 7999), DecodeError);
    EXPECT_EQ(zip.read(1, 8000).size(), 8000u);
}

TEST(ZipReader, RefusesDamagedArchives) {
    TempDir dir;
    Bytes good = codectest::readFile(makeArchive(dir));
    // Cutting 30 bytes removes the 22-byte end record that closes a zip without a comment, plus
    // the last 8 bytes of the central directory before it.
    const std::pair<const char*, Bytes> unreadable[] = {
        {"empty", {}},
        {"not a zip", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"cut in half", Bytes(good.begin(), good.begin() + good.size() / 2)},
        {"central directory cut", Bytes(good.begin(), good.end() - 30)},
    };
    for (const auto& [name, bytes] : unreadable)
        EXPECT_THROW(ZipReader::fromMemory(bytes), DecodeError) << name;
    EXPECT_THROW(ZipReader::openFile(dir.file("missing.zip")), DecodeError);
    codectest::writeFile(dir.file("cut.zip"), {});
    EXPECT_THROW(ZipReader::openFile(dir.file("cut.zip")), DecodeError);

    // Damage inside an entry's data shows when that entry is read.
    Bytes damaged = good;
    size_t at = 0;
    std::string stored = "pkg/b.bin";
    // The name also occurs in the central directory, but that lies at the end, so the first match
    // is the local header.
    for (size_t i = 0; i + stored.size() < damaged.size(); ++i)
        if (std::equal(stored.begin(), stored.end(), damaged.begin() + i)) {
            at = i + stored.size() + 10;  // inside the stored bytes behind the local header
            break;
        }
    // Zero means the name was not found; going on would damage the archive's first byte instead.
    ASSERT_GT(at, 0u);
    damaged[at] ^= 0xFF;
    // Opening still succeeds because the directory is intact; the flipped byte no longer matches
    // the entry's CRC-32 when it is read.
    ZipReader zip = ZipReader::fromMemory(damaged);
    EXPECT_THROW(zip.read(2), DecodeError);
    // Damage to one entry leaves its neighbour readable.
    EXPECT_EQ(text(zip.read(3)), "top");
}

}  // namespace
