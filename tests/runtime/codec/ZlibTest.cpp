/*
 * Checks ByteArray's in-place zlib compression and inflation: where the position ends up, the
 * limit on inflated size, and the refusal of broken streams.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/codec/ByteArray.h"

namespace {

using rt::ByteArray;
using rt::DecodeError;
using Bytes = std::vector<uint8_t>;

// "hello" deflated by zlib's compress() at its default level.
const Bytes kHello = {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};

TEST(Zlib, InflatesKnownBytesInPlace) {
    ByteArray b(kHello);
    // A position in the middle shows that uncompress() takes the whole buffer, not the part from
    // the position on, and rewinds to 0 afterwards.
    b.setPosition(4);
    b.uncompress();
    EXPECT_EQ(b.position(), 0u);
    EXPECT_EQ(b.readUTFBytes(b.bytesAvailable()), "hello");
}

TEST(Zlib, RoundTripsLargeAndEmptyBuffers) {
    Bytes big;
    // The shifted term changes every 128 bytes, so the data is not one 256-byte pattern repeated.
    for (int i = 0; i < 300000; ++i) big.push_back(static_cast<uint8_t>((i * 31) ^ (i >> 7)));
    for (const Bytes& plain : {Bytes{}, Bytes{42}, big}) {
        ByteArray b(plain);
        b.compress();
        EXPECT_EQ(b.position(), b.length());
        EXPECT_EQ(b.bytes()[0], 0x78);  // a zlib header, not raw deflate
        b.uncompress();
        EXPECT_EQ(b.bytes(), plain);
    }
}

TEST(Zlib, CapsTheInflatedSize) {
    ByteArray b(Bytes(50000, 0));
    b.compress();
    Bytes packed = b.bytes();
    EXPECT_THROW(b.uncompress(rt::CompressionAlgorithm::Zlib, 49999), DecodeError);
    // A refused inflation leaves the compressed bytes in place, which lets the retry with a cap of
    // exactly 50000 succeed.
    EXPECT_EQ(b.bytes(), packed);
    b.uncompress(rt::CompressionAlgorithm::Zlib, 50000);
    EXPECT_EQ(b.length(), 50000u);
}

TEST(Zlib, RefusesTruncatedAndMalformedData) {
    Bytes badChecksum = kHello;
    // Changes just the trailing Adler-32, so the data inflates in full and the checksum comparison
    // alone must reject it.
    badChecksum.back() ^= 1;
    // The 13 bytes are a 2-byte header, 7 of deflate data and a 4-byte checksum: dropping 4
    // removes exactly the checksum, dropping 5 also cuts the data's last byte.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"header only", Bytes(kHello.begin(), kHello.begin() + 2)},
        {"cut stream", Bytes(kHello.begin(), kHello.end() - 5)},
        {"no checksum", Bytes(kHello.begin(), kHello.end() - 4)},
        {"bad checksum", badChecksum},
        {"not zlib", Bytes{'h', 'e', 'l', 'l', 'o'}},
    };
    for (const auto& [name, bytes] : cases) {
        ByteArray b(bytes);
        EXPECT_THROW(b.uncompress(), DecodeError) << name;
    }
}

}  // namespace
