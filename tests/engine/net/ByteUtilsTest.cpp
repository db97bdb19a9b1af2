/*
 * Checks the byte helpers of the network layer: fixed-width text fields, zipping and unzipping of
 * frames, and the scrambler. The text cases come from a table, and the frame tests build their
 * input with clientFrame(). A zipped frame is taken through the same steps as a received one,
 * losing its length field before unzip() sees it. The scrambler reads its key from GameConfig,
 * which is global, so that test resets it at both ends.
 */
#include "engine/net/ByteUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameConfig.h"
#include "runtime/codec/DecodeError.h"

namespace {

using Bytes = std::vector<uint8_t>;
using engine::ByteUtils;

// The zeros stand for the padding that fills a field up to its width.
Bytes bytesOf(std::string_view text, size_t zeros = 0) {
    Bytes out(text.begin(), text.end());
    out.insert(out.end(), zeros, 0);
    return out;
}

struct FieldCase {
    std::string name;
    std::string text;
    int width;
    // Holds exactly width bytes in each case, padding included.
    Bytes expected;
};

class FixedWidthTextTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FixedWidthTextTest, WritesExactlyTheWidth) {
    const FieldCase& c = GetParam();
    rt::ByteArray bytes(rt::Endian::Little);
    bytes.writeByte(0x7F);  // the field is appended after what is there
    ByteUtils::writeStrByLen(bytes, c.text, c.width);
    Bytes expected{0x7F};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(bytes.bytes(), expected);
    // The position ends behind the field, so the next write follows it directly.
    EXPECT_EQ(bytes.position(), expected.size());
}

const std::string kHan = "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97";  // three 3-byte characters
const std::string kSmile = "\xF0\x9F\x98\x80";                    // one 4-byte character

// A cut falls between characters: at width 8 the third character of kHan would need bytes 7 to 9,
// so 6 bytes of text and 2 zeros are written. Bytes that are all continuation bytes offer no
// character start to go back to, so they are cut at the width instead of being dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, FixedWidthTextTest,
    ::testing::Values(FieldCase{"EmptyIsAllZeros", "", 8, Bytes(8, 0)},
                      FieldCase{"ShortIsPadded", "abc", 8, bytesOf("abc", 5)},
                      FieldCase{"ExactFit", "abcdefgh", 8, bytesOf("abcdefgh")},
                      FieldCase{"LongAsciiIsCutAtTheWidth", std::string(40, 'x'), 32,
                                bytesOf(std::string(32, 'x'))},
                      FieldCase{"WholeCharactersFit", kHan, 9, bytesOf(kHan)},
                      FieldCase{"SplitCharacterIsLeftOut", kHan, 8, bytesOf(kHan.substr(0, 6), 2)},
                      FieldCase{"SplitAfterOneByteOfACharacter", kHan, 7, bytesOf(kHan.substr(0, 6), 1)},
                      FieldCase{"TwoByteCharacter", "a\xC3\xA9", 2, bytesOf("a", 1)},
                      FieldCase{"FourByteCharacterThatDoesNotFit", kSmile, 3, Bytes(3, 0)},
                      FieldCase{"NotUtf8IsCutAtTheWidth", "\x80\x80\x80\x80\x80", 3, bytesOf("\x80\x80\x80")},
                      FieldCase{"ZeroWidth", "abc", 0, Bytes{}}),
    [](const auto& info) { return info.param.name; });

TEST(ByteUtilsTest, TextByteLengthAndNegativeWidth) {
    EXPECT_EQ(ByteUtils::getStrByteLen(kHan), 9);
    EXPECT_EQ(ByteUtils::getStrByteLen(""), 0);
    rt::ByteArray bytes;
    EXPECT_THROW(ByteUtils::writeStrByLen(bytes, "a", -1), std::invalid_argument);
    // The width is checked before anything is written, so a refused call leaves the buffer as it
    // was.
    EXPECT_EQ(bytes.length(), 0u);
}

// A client frame: u16 length, u16 protocol id, body, then the trailer of
// packet counter and check value.
rt::ByteArray clientFrame(uint16_t protocol, const Bytes& body) {
    rt::ByteArray frame(rt::Endian::Little);
    // The length counts the whole frame, its own two bytes included: 4 of header, the body and 8
    // of trailer, so 512 for a body of 500.
    frame.writeShort(static_cast<int>(4 + body.size() + 8));
    frame.writeShort(protocol);
    frame.writeBytes(body);
    frame.writeUnsignedInt(17);
    frame.writeUnsignedInt(0xA5A5A5A5);
    return frame;
}

TEST(ByteUtilsTest, ZippedFrameInflatesBackToItsBodyAndTrailer) {
    Bytes body;
    // A short repeating pattern, so that zipping really makes the frame smaller.
    for (int i = 0; i < 500; ++i) body.push_back(static_cast<uint8_t>(i % 13));
    rt::ByteArray frame = clientFrame(4321, body);
    // Body and trailer without the 4 header bytes, 508 in all; this is the part that gets
    // compressed.
    Bytes original(frame.bytes().begin() + 4, frame.bytes().end());

    rt::ByteArray& zipped = ByteUtils::zip(frame);
    // zip() changes the frame in place and returns a reference to that same object, not a copy.
    EXPECT_EQ(&zipped, &frame);
    EXPECT_LT(frame.length(), original.size());
    frame.setPosition(0);
    // The length field is rewritten to the zipped size, and the protocol id after it stays
    // readable without unzipping.
    EXPECT_EQ(frame.readUnsignedShort(), frame.length());
    EXPECT_EQ(frame.readUnsignedShort(), 4321);

    // As the splitter hands it over: without the length field.
    rt::ByteArray received(Bytes(frame.bytes().begin() + 2, frame.bytes().end()), rt::Endian::Little);
    rt::ByteArray inflated = ByteUtils::unzip(received);
    // unzip() drops the protocol id as well, so a caller that needs it has to read it from the
    // received frame.
    EXPECT_EQ(inflated.bytes(), original);
    EXPECT_EQ(inflated.position(), 0u);
    EXPECT_EQ(inflated.endian(), rt::Endian::Little);
}

TEST(ByteUtilsTest, MalformedFramesAreRefused) {
    // Three bytes cannot hold the length and the protocol id. zip() reports this as a bad
    // argument, while unzip() reports bad input as a DecodeError.
    rt::ByteArray tooShort(Bytes{1, 2, 3}, rt::Endian::Little);
    EXPECT_THROW(ByteUtils::zip(tooShort), std::invalid_argument);
    EXPECT_THROW(ByteUtils::unzip(rt::ByteArray(Bytes{1}, rt::Endian::Little)), rt::DecodeError);
    // A complete protocol id, followed by data that does not inflate.
    EXPECT_THROW(ByteUtils::unzip(rt::ByteArray(Bytes{1, 0, 0x78, 0x9C, 1, 2, 3}, rt::Endian::Little)),
                 rt::DecodeError);
}

TEST(ByteUtilsTest, ScramblerUsesTheKeySetting) {
    engine::GameConfig::resetForTests();
    rt::ByteArray plain(Bytes{0x00, 0xFF, 0x12});
    rt::ByteArray once = ByteUtils::encryption(plain);
    EXPECT_EQ(once.bytes(), (Bytes{engine::GameConfig::DEFAULT_KEY,
                                   static_cast<uint8_t>(0xFF ^ engine::GameConfig::DEFAULT_KEY),
                                   static_cast<uint8_t>(0x12 ^ engine::GameConfig::DEFAULT_KEY)}));
    EXPECT_EQ(once.endian(), rt::Endian::Little);
    // XOR with the same key undoes itself, so one function serves both directions.
    EXPECT_EQ(ByteUtils::encryption(once).bytes(), plain.bytes());

    // The key is read at each call, so the change applies at once: 0xFF ^ 0x01 is 0xFE and 0x12 ^
    // 0x01 is 0x13.
    engine::GameConfig::KEY = 0x01;
    EXPECT_EQ(ByteUtils::encryption(plain).bytes(), (Bytes{0x01, 0xFE, 0x13}));
    engine::GameConfig::resetForTests();
}

}  // namespace
