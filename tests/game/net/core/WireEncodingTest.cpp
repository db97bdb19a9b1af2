/*
 * Checks how single values cross the wire: bytes built by hand with WireBytes are compared with
 * what WireWriter puts into a fresh buffer, or are read back through WireReader. The reader moves
 * the position of the buffer it was given, so successive reads in a test depend on their order.
 * Input that is too short or inconsistent must raise rt::DecodeError, while a text too long to
 * write raises std::length_error. The buffers are little endian.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/core/WireReader.h"
#include "game/net/core/WireWriter.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/DecodeError.h"

namespace {

using game::UInt64;
using game::WireReader;
using game::WireWriter;
using nettest::Bytes;
using nettest::WireBytes;

rt::ByteArray buffer(const Bytes& bytes) {
    return rt::ByteArray(bytes, rt::Endian::Little);
}

Bytes fixed(std::string_view text, uint32_t width) {
    rt::ByteArray out(rt::Endian::Little);
    WireWriter::fixedStr(out, text, width);
    return out.bytes();
}

// --- fixed-width texts

struct FixedCase {
    const char* name;
    std::string text;
    uint32_t width;
    Bytes expected;
};

class FixedStrWrite : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedStrWrite, WritesExactlyTheWidth) {
    const auto& c = GetParam();
    EXPECT_EQ(nettest::hex(fixed(c.text, c.width)), nettest::hex(c.expected));
}

const std::string k40 = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
const std::string k32 = k40.substr(0, 32);

// At width 4, "ab" leaves room for two of the three bytes of the character, so both places become
// zeros; at width 5 it fits exactly and no zero follows.
INSTANTIATE_TEST_SUITE_P(
    Texts, FixedStrWrite,
    ::testing::Values(FixedCase{"longer_is_cut", k40, 32, WireBytes().raw(k32)},
                      FixedCase{"exact_has_no_zero", k32, 32, WireBytes().raw(k32)},
                      FixedCase{"shorter_is_padded", "abc", 8, WireBytes().text("abc", 8)},
                      FixedCase{"empty_is_zeros", "", 4, WireBytes().zeros(4)},
                      // "中" is 3 bytes: a cut inside it drops the whole character.
                      FixedCase{"cut_at_character", "ab\xE4\xB8\xAD", 4, WireBytes().text("ab", 4)},
                      FixedCase{"whole_character_kept", "ab\xE4\xB8\xAD", 5,
                                WireBytes().raw("ab\xE4\xB8\xAD")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedStrRead, TextEndsAtTheFirstZeroAndConsumesTheWidth) {
    // The text takes 12 bytes and 4 zeros fill the field. Reading 7 next proves that the whole
    // width was consumed, not just the text and one zero.
    auto bytes = buffer(WireBytes().text("192.168.1.20", 16).u8(7));
    WireReader in(bytes);
    EXPECT_EQ(in.fixedStr(16), "192.168.1.20");
    EXPECT_EQ(in.u8(), 7);
}

TEST(FixedStrRead, AFullFieldReadsBackWhole) {
    // A full field has no closing zero, so the width alone must end the text.
    auto bytes = buffer(fixed(k32, 32));
    WireReader in(bytes);
    EXPECT_EQ(in.fixedStr(32), k32);
}

// A name cut at the field's width in the middle of a character loses the half, not the whole.
TEST(FixedStrRead, ALastCharacterCutShortIsDropped) {
    const struct {
        std::string field;
        std::string text;
    } cases[] = {
        {std::string(29, 'a') + "\xe5\x8d\x83", std::string(29, 'a') + "\xe5\x8d\x83"},  // whole
        {std::string(30, 'a') + "\xe5\x8d", std::string(30, 'a')},                       // 2 of 3
        {std::string(31, 'a') + "\xe5", std::string(31, 'a')},                           // 1 of 3
        {std::string(30, 'a') + "\xc3\xa9", std::string(30, 'a') + "\xc3\xa9"},          // whole 2
        {std::string(29, 'a') + "\xf0\x9f\x98", std::string(29, 'a')},                   // 3 of 4
        {"\xe5\x8d", ""},
    };
    for (const auto& c : cases) {
        std::string field = c.field;
        // Cases that fill all 32 bytes end at the width; the last one is 2 bytes long and gets 30
        // zeros, so a half character must also be dropped when it stands before the padding.
        field.resize(32, '\0');
        auto bytes = buffer(WireBytes().text(field, 32));
        WireReader in(bytes);
        EXPECT_EQ(in.fixedStr(32), c.text) << c.field.size();
    }
}

TEST(FixedStrRead, ShortFieldIsRefused) {
    auto bytes = buffer(WireBytes().text("abc", 8));
    WireReader in(bytes);
    EXPECT_THROW(in.fixedStr(16), rt::DecodeError);
}

// --- AMF-sized texts

struct AmfCase {
    std::optional<size_t> textBytes;  // none: an absent text
    uint32_t length;
};

class AmfSizedLength : public ::testing::TestWithParam<AmfCase> {};

// The size counts a marker byte, the U29 length and the text. U29 stores 7 bits per byte here and
// one bit goes to a flag, so the stored value is twice the length plus one: 63 gives 127 and fits
// one byte (1 + 1 + 63 = 65), 64 gives 129 and needs two (1 + 2 + 64 = 67). An absent text is the
// marker alone.
TEST_P(AmfSizedLength, FollowsTheU29Boundaries) {
    const auto& c = GetParam();
    std::optional<std::string> text;
    if (c.textBytes) text = std::string(*c.textBytes, 'x');
    EXPECT_EQ(WireWriter::amfSizedLength(text), c.length);
}

INSTANTIATE_TEST_SUITE_P(Lengths, AmfSizedLength,
                         ::testing::Values(AmfCase{std::nullopt, 1}, AmfCase{0, 2}, AmfCase{3, 5},
                                           AmfCase{63, 65}, AmfCase{64, 67}, AmfCase{8191, 8194},
                                           AmfCase{8192, 8196}, AmfCase{1048575, 1048579},
                                           AmfCase{1048576, 1048581}));

TEST(AmfSizedText, WritesTheLengthThenTheZeroPaddedText) {
    struct Case {
        std::optional<std::string> text;
        bool wide;
        Bytes expected;
    };
    // Only the size follows AMF: the field says 5 for "abc", but the bytes after it are the 3
    // letters and 2 zeros, not a marker and a U29 length.
    const Case cases[] = {
        {"abc", false, WireBytes().u16(5).text("abc", 5)},
        {"", false, WireBytes().u16(2).zeros(2)},
        {std::nullopt, false, WireBytes().u16(1).zeros(1)},
        {"abc", true, WireBytes().u32(5).text("abc", 5)},
    };
    for (const auto& c : cases) {
        rt::ByteArray out(rt::Endian::Little);
        c.wide ? WireWriter::amfSizedText32(out, c.text) : WireWriter::amfSizedText16(out, c.text);
        EXPECT_EQ(nettest::hex(out.bytes()), nettest::hex(c.expected)) << c.text.value_or("<absent>");
    }
}

TEST(AmfSizedText, TextTooLongForAFrameIsAMisuse) {
    rt::ByteArray out(rt::Endian::Little);
    // The AMF size would be 70004, more than 16 bits hold. The refusal comes before the first byte
    // is written, so the buffer stays empty.
    EXPECT_THROW(WireWriter::amfSizedText16(out, std::string(70000, 'x')), std::length_error);
    EXPECT_EQ(out.length(), 0u);
}

// --- text lists, counted texts, text to the end

TEST(StrList, EmptyMarkerBecomesAnEmptyText) {
    // One byte of count, then a 16-bit length before each text. The entry #*# stands for an empty
    // text and must not reach the caller as it is.
    auto bytes = buffer(WireBytes().u8(3).u16(1).raw("a").u16(3).raw("#*#").u16(3).raw("xyz"));
    WireReader in(bytes);
    EXPECT_EQ(in.strList(), (std::vector<std::string>{"a", "", "xyz"}));
    EXPECT_FALSE(in.hasMore());
}

TEST(StrList, ShortListsAreRefused) {
    const Bytes cases[] = {
        WireBytes().u8(3).u16(1).raw("a"),    // count beyond the bytes left
        WireBytes().u8(1).u16(9).raw("abc"),  // entry longer than the bytes left
        WireBytes().u8(1).u8(0),              // half a length field
        {},
    };
    for (const auto& c : cases) {
        auto bytes = buffer(c);
        WireReader in(bytes);
        EXPECT_THROW(in.strList(), rt::DecodeError) << nettest::hex(c);
    }
}

TEST(CountedAndTrailingText, ReadExactlyTheirBytes) {
    auto bytes = buffer(WireBytes().raw("hello").raw("tail"));
    WireReader in(bytes);
    EXPECT_EQ(in.countedText(5), "hello");
    EXPECT_EQ(in.textToEnd(), "tail");
    EXPECT_THROW(in.countedText(1), rt::DecodeError);
}

// --- 64-bit values

TEST(U64Pair, LowHalfFirstAndDecimalText) {
    struct Case {
        uint32_t low, high;
        const char* text;
    };
    const Case cases[] = {
        {1, 1, "4294967297"}, {0, 0, "0"}, {0xFFFFFFFF, 0xFFFFFFFF, "18446744073709551615"}, {123, 0, "123"}};
    // Each value goes full circle: read as two halves, compared, printed, parsed back and written
    // to the same bytes. For halves 1 and 1 the value is 2^32 + 1 = 4294967297.
    for (const auto& c : cases) {
        auto bytes = buffer(WireBytes().u64(c.low, c.high));
        WireReader in(bytes);
        UInt64 value = in.u64Pair();
        EXPECT_EQ(value, UInt64(c.low, c.high));
        EXPECT_EQ(value.toString(), c.text);
        EXPECT_EQ(UInt64::parse(c.text), value);
        rt::ByteArray out(rt::Endian::Little);
        WireWriter::u64Pair(out, value);
        EXPECT_EQ(out.bytes(), bytes.bytes());
    }
}

TEST(U64Pair, ParseRefusesWhatIsNotAnUnsignedDecimal) {
    // The long number is 2^64, one more than the largest value. Parsing must use up the whole
    // text, so a sign, a space or a trailing letter refuses it.
    for (const char* text : {"", "-1", "+1", " 1", "12a", "18446744073709551616", "0x10"})
        EXPECT_EQ(UInt64::parse(text), std::nullopt) << text;
}

TEST(U64Pair, SevenBytesAreRefused) {
    auto bytes = buffer(Bytes(7, 1));
    WireReader in(bytes);
    EXPECT_THROW(in.u64Pair(), rt::DecodeError);
    // The refusal leaves the position alone; reading the low half first would have moved it to 4.
    EXPECT_EQ(bytes.position(), 0u);
}

// --- counts and integers

TEST(Counts, AreCheckedAgainstTheBytesLeft) {
    struct Case {
        const char* name;
        Bytes bytes;
        int width;  // 8, 16, 32 or -32 for a signed count
        size_t recordSize;
        bool accepted;
    };
    // A count passes when count times record size fits the bytes after it: 2 records of 4 need 8,
    // so 7 are refused; 3 of 20 need 60, so 39 are refused. A zero count needs nothing. The signed
    // reader sees 0xFFFFFFFF as -1 and refuses it although 64 bytes follow.
    const Case cases[] = {
        {"fits", WireBytes().u32(2).zeros(8), 32, 4, true},
        {"one_short", WireBytes().u32(2).zeros(7), 32, 4, false},
        {"huge", WireBytes().u32(0xFFFFFFFF).zeros(16), 32, 4, false},
        {"zero_of_nothing", WireBytes().u32(0), 32, 20, true},
        {"negative", WireBytes().u32(0xFFFFFFFF).zeros(64), -32, 1, false},
        {"signed_fits", WireBytes().u32(3).zeros(3), -32, 1, true},
        {"u16_short", WireBytes().u16(3).zeros(39), 16, 20, false},
        {"u8_fits", WireBytes().u8(2).zeros(4), 8, 2, true},
        {"missing_count", WireBytes().u8(1), 16, 1, false},
    };
    for (const auto& c : cases) {
        auto bytes = buffer(c.bytes);
        WireReader in(bytes);
        auto read = [&] {
            switch (c.width) {
                case 8:
                    return in.countU8(c.recordSize);
                case 16:
                    return in.countU16(c.recordSize);
                case 32:
                    return in.countU32(c.recordSize);
                default:
                    return in.countI32(c.recordSize);
            }
        };
        if (c.accepted)
            EXPECT_NO_THROW(read()) << c.name;
        else
            EXPECT_THROW(read(), rt::DecodeError) << c.name;
    }
}

TEST(Integers, AreLittleEndianAndShortReadsAreRefused) {
    auto bytes = buffer(WireBytes().u8(0xFE).u16(0xFFFE).u32(0x80000000).u8(1));
    WireReader in(bytes);
    EXPECT_EQ(in.i8(), -2);
    EXPECT_EQ(in.i16(), -2);
    EXPECT_EQ(in.u32(), 0x80000000u);
    // Only one byte is left. The refused read must not consume it, since the next line reads it.
    EXPECT_THROW(in.u16(), rt::DecodeError);
    EXPECT_EQ(in.u8(), 1);
}

}  // namespace
