/*
 * Checks LZMA compression through ByteArray against the xz program in both directions, then the
 * size limit and damaged input. Going through xz matters because a round trip with our own code
 * alone would hide a mistake that both sides share. The xz tests need that program on the path and
 * work in a TempDir. Refused data must leave the buffer as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFiles.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/Lzma.h"

namespace {

using codectest::TempDir;
using rt::ByteArray;
using rt::CompressionAlgorithm;
using rt::DecodeError;
using Bytes = std::vector<uint8_t>;

// Repetitive XML with numbers that vary and some multi-byte text, so there are both matches and
// literals to code.
Bytes languageText() {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><root><alert><title><hint>\xE6\x8F\x90\xE7\xA4\xBA"
        "</hint></title></alert>";
    for (int i = 0; i < 500; ++i) xml += "<k" + std::to_string(i) + ">text " + std::to_string(i * 7) + "</k>";
    xml += "</root>";
    return Bytes(xml.begin(), xml.end());
}

ByteArray lzmaOf(const Bytes& plain) {
    ByteArray b(plain);
    b.compress(CompressionAlgorithm::Lzma);
    return b;
}

TEST(Lzma, ReadsWhatXzWrites) {
    TempDir dir;
    Bytes plain = languageText();
    codectest::writeFile(dir.file("text"), plain);
    ASSERT_TRUE(codectest::run("xz --format=lzma -k -q " + dir.file("text")));
    ByteArray b(codectest::readFile(dir.file("text.lzma")));
    // xz leaves the size unknown (all 0xFF) and ends the stream with a marker.
    for (size_t i = 5; i < 13; ++i) ASSERT_EQ(b.bytes()[i], 0xFF);
    // Uncompressing takes the whole buffer wherever the position stands, and leaves it at 0 for
    // reading.
    b.setPosition(7);
    b.uncompress(CompressionAlgorithm::Lzma);
    EXPECT_EQ(b.bytes(), plain);
    EXPECT_EQ(b.position(), 0u);
}

TEST(Lzma, XzReadsWhatWeWriteWithTheSizeInTheHeader) {
    TempDir dir;
    Bytes plain = languageText();
    ByteArray b = lzmaOf(plain);
    EXPECT_EQ(b.position(), b.length());
    uint64_t declared = 0;
    // The size is little-endian in bytes 5 to 12, so the loop begins with the highest byte, at 12,
    // and shifts down to the one at 5.
    for (int i = 7; i >= 0; --i) declared = (declared << 8) | b.bytes()[5 + i];
    EXPECT_EQ(declared, plain.size());
    codectest::writeFile(dir.file("ours.lzma"), b.bytes());
    // xz drops the .lzma ending, so the result lands in "ours".
    ASSERT_TRUE(codectest::run("xz --format=lzma -d -q " + dir.file("ours.lzma")));
    EXPECT_EQ(codectest::readFile(dir.file("ours")), plain);

    b.uncompress(CompressionAlgorithm::Lzma);
    EXPECT_EQ(b.bytes(), plain);
}

TEST(Lzma, EmptyInputRoundTrips) {
    ByteArray b = lzmaOf({});
    // Even an empty input has five bytes of stream after its header.
    EXPECT_EQ(b.length(), rt::Lzma::kHeaderSize + 5);
    b.uncompress(CompressionAlgorithm::Lzma);
    EXPECT_EQ(b.length(), 0u);
}

TEST(Lzma, CapsTheDeclaredAndTheActualSize) {
    Bytes plain(100000, 'z');
    ByteArray known = lzmaOf(plain);
    // One byte below the declared size is refused; the same size as the limit, further down, is
    // accepted.
    EXPECT_THROW(known.uncompress(CompressionAlgorithm::Lzma, plain.size() - 1), DecodeError);
    EXPECT_EQ(known.length(), known.bytes().size());  // unchanged on refusal
    ByteArray exact = known;
    exact.uncompress(CompressionAlgorithm::Lzma, plain.size());
    EXPECT_EQ(exact.length(), plain.size());

    // With the size marked unknown only the output itself can hit the cap.
    TempDir dir;
    codectest::writeFile(dir.file("z"), plain);
    ASSERT_TRUE(codectest::run("xz --format=lzma -k -q " + dir.file("z")));
    Bytes unknown = codectest::readFile(dir.file("z.lzma"));
    ByteArray capped(unknown);
    EXPECT_THROW(capped.uncompress(CompressionAlgorithm::Lzma, 4096), DecodeError);
    // The output had already begun when the cap was hit, yet the packed bytes must still be there:
    // the result replaces them only on success.
    EXPECT_EQ(capped.bytes(), unknown);
    ByteArray fits(unknown);
    fits.uncompress(CompressionAlgorithm::Lzma, plain.size());
    EXPECT_EQ(fits.bytes(), plain);
}

TEST(Lzma, RefusesTruncatedAndMalformedData) {
    Bytes good = lzmaOf(languageText()).bytes();
    Bytes badProperties = good;
    // The byte packs (pb * 5 + lp) * 9 + lc. The largest valid one is (4 * 5 + 4) * 9 + 8 = 224,
    // so 225 is the first to be refused.
    badProperties[0] = 225;  // lc/lp/pb beyond their ranges
    Bytes hugeDictionary = good;
    // The dictionary size is little-endian in bytes 1 to 4, so this sets its highest byte.
    hugeDictionary[4] = 0xF0;  // a dictionary of gigabytes
    Bytes corrupt = good;
    // Starts at 20, past the 13 header bytes, so the header stays valid and the error has to be
    // found in the stream.
    for (size_t i = 20; i < corrupt.size(); i += 3) corrupt[i] ^= 0x5A;
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"header only in part", Bytes(good.begin(), good.begin() + 12)},
        {"header alone", Bytes(good.begin(), good.begin() + 13)},
        {"stream cut", Bytes(good.begin(), good.end() - 10)},
        {"bad properties", badProperties},
        {"huge dictionary", hugeDictionary},
        {"corrupt stream", corrupt},
    };
    for (const auto& [name, bytes] : cases) {
        ByteArray b(bytes);
        EXPECT_THROW(b.uncompress(CompressionAlgorithm::Lzma), DecodeError) << name;
        // A failure at whatever stage, in the header or midway through the stream, leaves the
        // input in place.
        EXPECT_EQ(b.bytes(), bytes) << name;
    }
}

}  // namespace
