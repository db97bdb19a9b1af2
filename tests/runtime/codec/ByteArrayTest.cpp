/*
 * Checks ByteArray's cursor, byte order, growth and copying. Writers are compared with literal
 * bytes in both orders, then readers with what the writers produced, so a mistake made alike on
 * both sides still shows in the first test. The other tests hold the edges: reads that fail leave
 * the position alone, writes past the end fill the gap with zeros, and copies may overlap within
 * one buffer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/codec/ByteArray.h"

namespace {

using rt::ByteArray;
using rt::DecodeError;
using rt::Endian;
using Bytes = std::vector<uint8_t>;

// One writer call with the bytes it must leave in a big-endian and in a little-endian buffer.
struct LayoutCase {
    const char* name;
    std::function<void(ByteArray&)> write;
    Bytes big;
    Bytes little;
};

// Every writer against its byte layout in both orders.
TEST(ByteArray, WritersMatchTheirLayoutInBothOrders) {
    const LayoutCase cases[] = {
        {"bool", [](ByteArray& b) { b.writeBoolean(true); }, {1}, {1}},
        {"byte low bits", [](ByteArray& b) { b.writeByte(0x1FF); }, {0xFF}, {0xFF}},
        {"short low bits", [](ByteArray& b) { b.writeShort(0x12345); }, {0x23, 0x45}, {0x45, 0x23}},
        {"negative short", [](ByteArray& b) { b.writeShort(-2); }, {0xFF, 0xFE}, {0xFE, 0xFF}},
        {"int",
         [](ByteArray& b) { b.writeInt(-0x12345678); },
         {0xED, 0xCB, 0xA9, 0x88},
         {0x88, 0xA9, 0xCB, 0xED}},
        {"uint",
         [](ByteArray& b) { b.writeUnsignedInt(0xA1B2C3D4); },
         {0xA1, 0xB2, 0xC3, 0xD4},
         {0xD4, 0xC3, 0xB2, 0xA1}},
        {"float", [](ByteArray& b) { b.writeFloat(1.5f); }, {0x3F, 0xC0, 0, 0}, {0, 0, 0xC0, 0x3F}},
        {"double",
         [](ByteArray& b) { b.writeDouble(-2.0); },
         {0xC0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0xC0}},
        {"utf",
         [](ByteArray& b) { b.writeUTF("\xE4\xB8\xAD"); },
         {0, 3, 0xE4, 0xB8, 0xAD},
         {3, 0, 0xE4, 0xB8, 0xAD}},
        {"utf bytes", [](ByteArray& b) { b.writeUTFBytes("ab"); }, {'a', 'b'}, {'a', 'b'}},
    };
    // Values too wide for their field keep the low bits: 0x12345 as a short is 23 45. For texts
    // only the length prefix follows the byte order; the UTF-8 bytes stay as they are.
    for (const auto& c : cases) {
        ByteArray big(Endian::Big), little(Endian::Little);
        c.write(big);
        c.write(little);
        EXPECT_EQ(big.bytes(), c.big) << c.name;
        EXPECT_EQ(little.bytes(), c.little) << c.name;
        EXPECT_EQ(big.position(), c.big.size()) << c.name;
    }
}

TEST(ByteArray, ReadsGiveBackWhatWasWritten) {
    for (Endian e : {Endian::Big, Endian::Little}) {
        ByteArray b(e);
        b.writeBoolean(false);
        b.writeByte(-5);
        // 250 and, below, 65000 don't fit the signed types. The write keeps their bits, and the
        // unsigned reads give the numbers back.
        b.writeByte(250);
        b.writeShort(-300);
        b.writeShort(65000);
        b.writeInt(-70000);
        b.writeUnsignedInt(4000000000u);
        // 0.25 has an exact binary form, so the comparison after the read can be exact.
        b.writeFloat(0.25f);
        b.writeDouble(M_PI);
        b.writeUTF("h\xC3\xA9llo");
        b.setPosition(0);
        EXPECT_FALSE(b.readBoolean());
        EXPECT_EQ(b.readByte(), -5);
        EXPECT_EQ(b.readUnsignedByte(), 250);
        EXPECT_EQ(b.readShort(), -300);
        EXPECT_EQ(b.readUnsignedShort(), 65000);
        EXPECT_EQ(b.readInt(), -70000);
        EXPECT_EQ(b.readUnsignedInt(), 4000000000u);
        EXPECT_EQ(b.readFloat(), 0.25f);
        EXPECT_EQ(b.readDouble(), M_PI);
        EXPECT_EQ(b.readUTF(), "h\xC3\xA9llo");
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }
}

// A read that has to fail when it begins at start in the three-byte buffer.
struct ShortReadCase {
    const char* name;
    size_t start;
    std::function<void(ByteArray&)> read;
};

// Three bytes 01 05 00: from 0 a u16 length of 0x0105 runs past the end,
// from 1 an AMF 3 double is cut short.
TEST(ByteArray, ShortReadsThrowAndKeepThePosition) {
    const ShortReadCase cases[] = {
        {"u8", 3, [](ByteArray& b) { b.readUnsignedByte(); }},
        {"u16", 2, [](ByteArray& b) { b.readUnsignedShort(); }},
        {"u32", 0, [](ByteArray& b) { b.readUnsignedInt(); }},
        {"f32", 0, [](ByteArray& b) { b.readFloat(); }},
        {"f64", 0, [](ByteArray& b) { b.readDouble(); }},
        {"utf bytes", 0, [](ByteArray& b) { b.readUTFBytes(9); }},
        {"utf", 0, [](ByteArray& b) { b.readUTF(); }},
        {"object", 1, [](ByteArray& b) { b.readObject(); }},
        {"raw bytes", 0,
         [](ByteArray& b) {
             uint8_t dest[9];
             b.readBytes(dest, sizeof dest);
         }},
        {"span", 0, [](ByteArray& b) { b.readSpan(9); }},
    };
    for (const auto& c : cases) {
        ByteArray b(Bytes{0x01, 0x05, 0x00}, Endian::Big);
        b.setPosition(c.start);
        EXPECT_THROW(c.read(b), DecodeError) << c.name;
        // Some reads have already taken bytes when they fail: "utf" its length 0x0105 = 261,
        // "object" its type marker. They have to go back to where they began, so that a caller can
        // try again once more data is there.
        EXPECT_EQ(b.position(), c.start) << c.name;
    }
}

// Moving the position past the end is allowed and doesn't grow the buffer. Only the write at 3
// does, with zeros in bytes 0 to 2.
TEST(ByteArray, PositionBeyondTheEnd) {
    ByteArray b;
    b.setPosition(3);
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_THROW(b.readUnsignedByte(), DecodeError);
    b.writeByte(7);
    EXPECT_EQ(b.bytes(), (Bytes{0, 0, 0, 7}));
}

// Empty buffers have no storage: copying nothing out of or into them, or
// reading nothing beyond the end, must not touch a pointer (the sanitizer
// stops the test otherwise).
TEST(ByteArray, EmptyCopiesAndReadsOfNothing) {
    ByteArray empty, target;
    target.writeBytes(empty);
    target.writeBytes(std::span<const uint8_t>());
    EXPECT_EQ(target.length(), 0u);
    empty.readBytes(empty);
    // No length given means all that is left, here nothing, but the offset of 3 still counts.
    empty.readBytes(target, 3);
    EXPECT_EQ(target.length(), 3u) << "the destination still grows to the offset";
    EXPECT_EQ(empty.readUTFBytes(0), "");
    empty.setPosition(61);
    EXPECT_TRUE(empty.readSpan(0).empty());
    EXPECT_EQ(empty.position(), 61u);
    EXPECT_THROW(empty.readSpan(1), DecodeError);
}

// The way to fill in a length known only at the end: write 0, append the rest, go back and write
// over it. The second write must neither insert nor cut, so the length stays 8.
TEST(ByteArray, RewritingAtAnOffsetOverwritesInPlace) {
    ByteArray b(Endian::Little);
    b.writeShort(0);  // placeholder length
    b.writeShort(101);
    b.writeUnsignedInt(9);
    b.setPosition(0);
    b.writeShort(static_cast<int32_t>(b.length()));
    EXPECT_EQ(b.length(), 8u);
    EXPECT_EQ(b.bytes(), (Bytes{8, 0, 101, 0, 9, 0, 0, 0}));
}

// Cutting to 2 drops 3 and 4 for good: growing again shows zeros there, not the old bytes. A
// position beyond the new end moves back to it.
TEST(ByteArray, LengthGrowsWithZerosAndCutsThePosition) {
    ByteArray b(Bytes{1, 2, 3, 4});
    b.setPosition(4);
    b.setLength(2);
    EXPECT_EQ(b.position(), 2u);
    b.setLength(5);
    EXPECT_EQ(b.bytes(), (Bytes{1, 2, 0, 0, 0}));
}

TEST(ByteArray, Utf8BytesEndAtTheFirstZeroButConsumeTheWholeField) {
    ByteArray b;
    b.writeUTFBytes("abc");
    b.writeByte(0);
    b.writeByte('x');
    b.writeByte('y');
    b.setPosition(0);
    // The field is "abc", a zero and 'x'. The text stops at the zero, yet the position moves on by
    // all 5 bytes, so the next read meets 'y'.
    EXPECT_EQ(b.readUTFBytes(5), "abc");
    EXPECT_EQ(b.position(), 5u);
    EXPECT_EQ(b.readUTFBytes(1), "y");
    EXPECT_EQ(b.readUTFBytes(0), "");
}

TEST(ByteArray, WriteUtfRefusesTextsLongerThanItsPrefix) {
    ByteArray b;
    EXPECT_THROW(b.writeUTF(std::string(65536, 'a')), std::length_error);
    b.writeUTF(std::string(65535, 'a'));
    // 2 bytes of prefix and 65535 of text: the refused call before must not have written anything.
    EXPECT_EQ(b.length(), 65537u);
}

TEST(ByteArray, RawCopiesInAndOut) {
    ByteArray src(Bytes{10, 11, 12, 13, 14});
    ByteArray dest(Bytes{1, 2});
    src.setPosition(1);
    src.readBytes(dest, 3, 2);  // past dest's end: grows with a zero gap
    EXPECT_EQ(dest.bytes(), (Bytes{1, 2, 0, 11, 12}));
    EXPECT_EQ(dest.position(), 0u);
    EXPECT_EQ(src.position(), 3u);
    src.readBytes(dest);  // all that is left, at offset 0
    EXPECT_EQ(dest.bytes(), (Bytes{13, 14, 0, 11, 12}));
    // Nothing is left to read, which is a DecodeError. A bad range given to writeBytes below is
    // the caller's mistake and throws out_of_range.
    EXPECT_THROW(src.readBytes(dest, 0, 1), DecodeError);

    ByteArray out;
    out.writeBytes(src, 1, 3);
    // Without a length the copy runs to the end of the source, so offset 4 adds just the 14.
    out.writeBytes(src, 4);
    EXPECT_EQ(out.bytes(), (Bytes{11, 12, 13, 14}));
    EXPECT_THROW(out.writeBytes(src, 6), std::out_of_range);
    // Offset 2 lies inside the five bytes, but 2 + 4 = 6 goes past them.
    EXPECT_THROW(out.writeBytes(src, 2, 4), std::out_of_range);
}

TEST(ByteArray, CopiesWithinOneBuffer) {
    ByteArray b(Bytes{1, 2, 3});
    b.setPosition(b.length());
    b.writeBytes(b);  // the source grows while it is copied
    EXPECT_EQ(b.bytes(), (Bytes{1, 2, 3, 1, 2, 3}));
    b.setPosition(1);
    // Bytes 0 to 2 go to 1 to 3. A plain forward copy would read bytes it had just written and
    // give 1, 1, 1, 1.
    b.writeBytes(b, 0, 3);  // overlapping ranges
    EXPECT_EQ(b.bytes(), (Bytes{1, 1, 2, 3, 2, 3}));
    b.setPosition(4);
    // The bytes 2, 3 at position 4 go to offset 5, which overwrites the last byte and grows the
    // buffer by one.
    b.readBytes(b, 5);
    EXPECT_EQ(b.bytes(), (Bytes{1, 1, 2, 3, 2, 2, 3}));
}

}  // namespace
