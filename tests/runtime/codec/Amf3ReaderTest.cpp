/*
 * Feeds hand-written AMF 3 bytes to the reader and checks the values that come out. Many headers
 * pack a count or length with flag bits: a low bit of 1 means the content follows inline, and 0
 * means the rest is an index into a table of earlier items. Strings, objects and traits have
 * separate tables, filled in reading order, so the position of each item in the bytes matters. The
 * later tests cover malformed input and the limits on nesting and on text expanded from
 * references.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"

namespace {

using rt::Amf3Reader;
using rt::AmfClassRegistry;
using rt::DecodeError;
using rt::Value;
using Bytes = std::vector<uint8_t>;

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds long or deeply nested input from one fragment; zero times gives empty bytes.
Bytes repeat(const Bytes& part, size_t times) {
    Bytes out;
    for (size_t i = 0; i < times; ++i) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// By default no class is registered. The temporary registry lives until the call returns, which is
// long enough for one decode.
Value decode(const Bytes& bytes, const AmfClassRegistry& registry = AmfClassRegistry()) {
    return Amf3Reader::decode(bytes, registry);
}

// The first three bytes give 7 bits each, with the high bit meaning more follow, and a fourth
// gives all 8. So 81 00 is 1 * 128 + 0 = 128. C0 80 80 00 is 2^28, and since that is the sign bit,
// 2^29 is subtracted, giving -268435456.
TEST(Amf3Reader, IntegersAreSignExtended29BitValues) {
    const std::pair<Bytes, int64_t> cases[] = {
        {{0x04, 0x00}, 0},
        {{0x04, 0x7F}, 127},
        {{0x04, 0x81, 0x00}, 128},
        {{0x04, 0xFF, 0x7F}, 16383},
        {{0x04, 0x81, 0x80, 0x00}, 16384},
        {{0x04, 0xFF, 0xFF, 0x7F}, 2097151},
        {{0x04, 0x80, 0xC0, 0x80, 0x00}, 2097152},
        {{0x04, 0xBF, 0xFF, 0xFF, 0xFF}, 268435455},
        {{0x04, 0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {{0x04, 0xC0, 0x80, 0x80, 0x00}, -268435456},
    };
    for (const auto& [bytes, expected] : cases) {
        Value v = decode(bytes);
        // Checks the type first, so a double of equal value would not pass.
        ASSERT_TRUE(v.isInt()) << expected;
        EXPECT_EQ(v.asInt(), expected);
    }
}

TEST(Amf3Reader, ScalarsStringsAndByteArrays) {
    EXPECT_TRUE(decode({0x00}).isUndefined());
    EXPECT_TRUE(decode({0x01}).isNull());
    EXPECT_EQ(decode({0x02}), Value(false));
    EXPECT_EQ(decode({0x03}), Value(true));
    EXPECT_EQ(decode({0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}), Value(1.5));
    EXPECT_EQ(decode({0x06, 0x01}), Value(""));
    // 0x0B is 11, that is length 5 shifted left by one plus the inline bit.
    EXPECT_EQ(decode({0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'}), Value("hello"));
    // Lengths count UTF-8 bytes, not characters: this single character has length 3, so its header
    // is 0x07.
    EXPECT_EQ(decode({0x06, 0x07, 0xE4, 0xB8, 0xAD}), Value("\xE4\xB8\xAD"));
    EXPECT_EQ(decode({0x0C, 0x07, 1, 2, 3}), Value::bytes({1, 2, 3}));
    Value date = decode({0x08, 0x01, 0x42, 0x74, 0x34, 0xB1, 0x98, 0x40, 0x00, 0x00});
    ASSERT_TRUE(date.asDate());
    EXPECT_EQ(date.asDate()->millis, 1388534400000.0);  // 2014-01-01
    Value xml = decode({0x0B, 0x09, '<', 'a', '/', '>'});
    ASSERT_TRUE(xml.asXml());
    EXPECT_EQ(xml.asXml()->text, "<a/>");
    // Two markers carry XML, and the document flag records which one was read: 0x0B leaves it
    // false, 0x07 sets it.
    EXPECT_FALSE(xml.asXml()->document);
    EXPECT_TRUE(decode({0x07, 0x09, '<', 'a', '/', '>'}).asXml()->document);
}

TEST(Amf3Reader, StringReferencesSkipTheEmptyString) {
    // ["a", "a", "", "b", "b"]: the empty string takes no table slot, so "b" is reference 1.
    Value v =
        decode({0x09, 0x0B, 0x01, 0x06, 0x03, 'a', 0x06, 0x00, 0x06, 0x01, 0x06, 0x03, 'b', 0x06, 0x02});
    EXPECT_EQ(v, Value::array({"a", "a", "", "b", "b"}));
}

TEST(Amf3Reader, ArraysWithDenseAndAssociativeParts) {
    // The header 0x03 announces one dense element, but the named part comes first: "a" with
    // integer 1, then an empty name (0x01) as its end. The last 0x03 is the dense element, true.
    Value v = decode({0x09, 0x03, 0x03, 'a', 0x04, 0x01, 0x01, 0x03});
    ASSERT_TRUE(v.asArray());
    EXPECT_EQ(v.asArray()->dense, std::vector<Value>{true});
    EXPECT_EQ(v["a"].asInt(), 1);
}

// The header 0x0B is binary 1011: inline object, inline traits, not externalizable, dynamic, with
// no sealed members. The 0x01 after it is the empty class name, and the final 0x01 ends the
// dynamic members.
TEST(Amf3Reader, AnonymousDynamicObject) {
    // {a: "a"}: the member name enters the string table, the value refers to it.
    Value v = decode({0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x00, 0x01});
    ASSERT_TRUE(v.asObject());
    EXPECT_EQ(v.asObject()->className, "");
    EXPECT_TRUE(v.asObject()->isDynamic);
    EXPECT_EQ(v["a"], Value("a"));
}

TEST(Amf3Reader, SealedTraitsAreSentOnceThenReferenced) {
    // [Pt{x:1,y:2}, Pt{x:3,y:4}]; the second object refers to traits 0.
    Bytes bytes = {0x09, 0x05, 0x01, 0x0A, 0x23, 0x05, 'P',  't',  0x03, 'x',  0x03,
                   'y',  0x04, 0x01, 0x04, 0x02, 0x0A, 0x01, 0x04, 0x03, 0x04, 0x04};
    // The first object's header 0x23 is 35: the low bits give inline object and traits, not
    // dynamic, and 35 >> 4 gives two sealed names. The second header, 0x01, is an inline object
    // with traits reference 0, so its values follow without names.
    Value v = decode(bytes);
    ASSERT_EQ(v.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto* o = v[i].asObject();
        ASSERT_TRUE(o);
        EXPECT_EQ(o->className, "Pt");
        EXPECT_EQ(o->sealedCount, 2u);
        EXPECT_FALSE(o->isDynamic);
        // The first object holds 1 and 2, the second 3 and 4.
        EXPECT_EQ(v[i]["x"].asInt(), static_cast<int64_t>(2 * i + 1));
        EXPECT_EQ(v[i]["y"].asInt(), static_cast<int64_t>(2 * i + 2));
    }
}

TEST(Amf3Reader, SealedAndDynamicMembersTogether) {
    // {id: 7 (sealed), n: "x" (dynamic)}
    Value v = decode({0x0A, 0x1B, 0x01, 0x05, 'i', 'd', 0x04, 0x07, 0x03, 'n', 0x06, 0x03, 'x', 0x01});
    const auto* o = v.asObject();
    ASSERT_TRUE(o);
    // Sealed members come first in the list, and this count marks where the dynamic ones begin.
    // The header 0x1B gives 27 >> 4 = 1 with the dynamic bit set.
    EXPECT_EQ(o->sealedCount, 1u);
    EXPECT_TRUE(o->isDynamic);
    ASSERT_EQ(o->members.size(), 2u);
    EXPECT_EQ(o->members[0].first, "id");
    EXPECT_EQ(v["n"], Value("x"));
}

TEST(Amf3Reader, ObjectReferencesCountArraysDatesAndObjects) {
    // [date, {}, <ref 2>]: the outer array is object 0, the date 1, the object 2.
    Bytes bytes =
        Bytes{0x09, 0x07, 0x01, 0x08, 0x01} + Bytes(8, 0) + Bytes{0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x04};
    // The final 0x04 is index 2 shifted left by one. If the reader did not count the date, that
    // index would be out of range.
    Value v = decode(bytes);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(v[0].asDate());
    // Compares addresses, so two equal but separate objects would fail.
    EXPECT_EQ(v[1].asObject(), v[2].asObject());  // one shared object, not a copy
}

TEST(Amf3Reader, StopsAfterOneValue) {
    Bytes bytes = {0x04, 0x05, 0x04, 0x06};
    rt::AmfInput input(bytes);
    Amf3Reader reader(input);
    EXPECT_EQ(reader.readValue().asInt(), 5);
    // The reader takes just the marker and one integer byte, leaving the input ready for whatever
    // follows.
    EXPECT_EQ(input.position(), 2u);
    EXPECT_EQ(reader.readValue().asInt(), 6);
}

TEST(Amf3Reader, RefusesMalformedInput) {
    // A self-reference names index 0 while that container is still being read. Counts must be
    // checked before memory is reserved for them: 09 FF FF FF FF claims 268435455 elements in five
    // bytes, and the sealed case claims 33554431 names.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"vector marker", {0x0D, 0x01}},
        {"dictionary marker", {0x11, 0x01}},
        {"unknown marker", {0xFF}},
        {"integer cut", {0x04, 0x81}},
        {"double cut", {0x05, 0x00, 0x00}},
        {"string past the end", {0x06, 0x0B, 'h'}},
        {"string reference out of range", {0x06, 0x00}},
        {"object reference out of range", {0x0A, 0x00}},
        {"date reference out of range", {0x08, 0x02}},
        {"traits reference out of range", {0x0A, 0x01}},
        {"array that contains itself", {0x09, 0x03, 0x01, 0x09, 0x00}},
        {"object that contains itself", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01}},
        {"externalizable, not registered", {0x0A, 0x07, 0x07, 'E', 'x', 't', 0x04, 0x01}},
        {"dense count beyond the input", {0x09, 0x7F, 0x01}},
        {"huge dense count", {0x09, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"sealed count beyond the input", {0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}},
        {"dynamic members without end", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01}},
        {"associative part without end", {0x09, 0x01, 0x03, 'a', 0x04, 0x01}},
        {"byte array past the end", {0x0C, 0x09, 1, 2}},
        {"xml past the end", {0x0B, 0x41, '<'}},
    };
    for (const auto& [name, bytes] : cases) EXPECT_THROW(decode(bytes), DecodeError) << name;
}

TEST(Amf3Reader, CapsTheNestingDepth) {
    // Each level is an array with one dense element and no named part, and a null sits innermost.
    // Exactly maxDepth arrays pass and one more is refused, which pins the boundary.
    auto nested = [](size_t depth) { return repeat({0x09, 0x03, 0x01}, depth) + Bytes{0x01}; };
    EXPECT_NO_THROW(decode(nested(rt::AmfLimits{}.maxDepth)));
    EXPECT_THROW(decode(nested(rt::AmfLimits{}.maxDepth + 1)), DecodeError);
    auto objects = [](size_t depth) { return repeat({0x0A, 0x0B, 0x01, 0x03, 'a'}, depth) + Bytes{0x01}; };
    EXPECT_THROW(decode(objects(1000)), DecodeError);
}

TEST(Amf3Reader, CapsTextCopiedOutOfReferences) {
    // One 1000-byte string, then 5000 two-byte references to it.
    Bytes bytes =
        Bytes{0x09, 0xCE, 0x13, 0x01, 0x06, 0x8F, 0x51} + Bytes(1000, 'a') + repeat({0x06, 0x00}, 5000);
    rt::AmfLimits limits;
    // The input is about 11 KB, yet copying the string out for all 5001 elements would take
    // 5,001,000 bytes. The limit therefore has to count expanded text, not input size.
    limits.maxExpandedBytes = 1'000'000;
    rt::AmfInput input(bytes);
    AmfClassRegistry registry;
    Amf3Reader reader(input, registry, limits);
    EXPECT_THROW(reader.readValue(), DecodeError);
    EXPECT_EQ(decode(bytes).size(), 5001u);  // the default limit allows it
}

}  // namespace
