/*
 * Checks the AMF 0 reader and writer against exact byte sequences, mostly by encoding a value and
 * decoding the same bytes back. The helpers wrap one value per call with a new reader or writer,
 * so reference tables start empty each time. Tests that need tables shared across values, or a
 * class registry, build the reader or writer themselves. The last test feeds broken input and
 * expects a DecodeError for each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/codec/Amf0Reader.h"
#include "runtime/codec/Amf0Writer.h"

namespace {

using rt::Amf0Reader;
using rt::Amf0Writer;
using rt::DecodeError;
using rt::Value;
using Bytes = std::vector<uint8_t>;

// Takes the left side by value and appends to that copy, so shared pieces such as kOne stay
// unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The number 1.0 as a big-endian IEEE 754 double, without a type marker.
const Bytes kOne = {0x3F, 0xF0, 0, 0, 0, 0, 0, 0};

// Uses an empty registry, so no class alias is known. Reads a single value and does not check for
// bytes left over.
Value decode(const Bytes& bytes) {
    rt::AmfInput input(bytes);
    rt::AmfClassRegistry registry;
    return Amf0Reader(input, registry).readValue();
}

Bytes encode(const Value& value) {
    Bytes out;
    Amf0Writer(out).writeValue(value);
    return out;
}

// Assigns the member list directly, so the members keep the order given, which the expected bytes
// rely on.
Value members(std::string className, rt::ValueMembers list) {
    Value v = Value::object(std::move(className));
    v.asObject()->members = std::move(list);
    return v;
}

// Layouts that encode and decode alike.
TEST(Amf0, KnownBytesBothWays) {
    Value shared = Value::object();
    Value ecma = Value::array({"x", "y"});
    // A named member makes the array an ECMA array. Its count is 3, two elements and one name, and
    // the elements are written first under the names "0" and "1".
    ecma.set("k", true);
    // In the shared-object case the array takes reference index 0 and the object index 1, so the
    // second mention is 07 00 01. It must be the same object, as two equal ones would be written
    // out twice.
    const std::pair<Value, Bytes> cases[] = {
        {Value(1.5), {0x00, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {Value(true), {0x01, 0x01}},
        {Value("ab"), {0x02, 0x00, 0x02, 'a', 'b'}},
        {Value(nullptr), {0x05}},
        {Value(), {0x06}},
        {members("", {{"a", 1}}), Bytes{0x03, 0x00, 0x01, 'a', 0x00} + kOne + Bytes{0x00, 0x00, 0x09}},
        {Value::array({shared, shared}), {0x0A, 0, 0, 0, 2, 0x03, 0x00, 0x00, 0x09, 0x07, 0x00, 0x01}},
        {ecma, {0x08, 0,    0,    0,    3,   0x00, 0x01, '0', 0x02, 0x00, 0x01, 'x',  0x00, 0x01,
                '1',  0x02, 0x00, 0x01, 'y', 0x00, 0x01, 'k', 0x01, 0x01, 0x00, 0x00, 0x09}},
        {Value(rt::ValueDate{1.0}), Bytes{0x0B} + kOne + Bytes{0x00, 0x00}},
        {members("Pt", {{"x", 1}}),
         Bytes{0x10, 0x00, 0x02, 'P', 't', 0x00, 0x01, 'x', 0x00} + kOne + Bytes{0x00, 0x00, 0x09}},
        {Value(rt::ValueXml{"<a/>", true}), {0x0F, 0, 0, 0, 4, '<', 'a', '/', '>'}},
        {Value::bytes({7}), {0x11, 0x0C, 0x03, 7}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(encode(value), bytes) << value.toText();
        EXPECT_EQ(decode(bytes), value) << value.toText();
    }
}

TEST(Amf0, LongStringsAndTheAmf3Switch) {
    // Longer than 65535 bytes, the most a 16-bit length can hold, so the writer has to choose the
    // long string form with its 32-bit length.
    std::string text(70000, 'q');
    Bytes bytes = encode(Value(text));
    EXPECT_EQ(bytes[0], 0x0C);
    EXPECT_EQ(decode(bytes), Value(text));

    // Two switches in one stream share the AMF 3 string table: the second
    // value refers to the string the first one sent.
    Bytes out;
    Amf0Writer writer(out);
    writer.writeAmf3(Value("hi"));
    writer.writeAmf3(Value("hi"));
    // Marker 0x11 switches to AMF 3. There 0x05 is length 2 shifted left with the inline bit set,
    // and 0x00 refers to string 0.
    EXPECT_EQ(out, (Bytes{0x11, 0x06, 0x05, 'h', 'i', 0x11, 0x06, 0x00}));
    rt::AmfInput input(out);
    // One reader must handle both values; a new one would have an empty string table and could not
    // resolve the reference.
    Amf0Reader reader(input);
    EXPECT_EQ(reader.readValue(), Value("hi"));
    EXPECT_EQ(reader.readValue(), Value("hi"));
}

TEST(Amf0, EcmaArraysWithGapsKeepNamedMembers) {
    // {"1": "y", "0": "x"}: out of order, so nothing is dense.
    Value v = decode({0x08, 0,    0,    0,   2,    0x00, 0x01, '1', 0x02, 0x00, 0x01,
                      'y',  0x00, 0x01, '0', 0x02, 0x00, 0x01, 'x', 0x00, 0x00, 0x09});
    // size() counts only dense elements, while lookup by name still finds both entries.
    EXPECT_EQ(v.size(), 0u);
    EXPECT_EQ(v["1"], Value("y"));
    EXPECT_EQ(v["0"], Value("x"));
}

TEST(Amf0, TypedObjectsUseTheRegistry) {
    rt::AmfClassRegistry registry;
    // The factory turns the decoded object into a record of the program's own type. Here that is
    // the member count, a size_t, so the two members x and y give 2.
    registry.registerClassAlias("Pt", [](const rt::ValueObject& o) { return std::any(o.members.size()); });
    Bytes bytes = encode(members("Pt", {{"x", 1}, {"y", 2}}));
    rt::AmfInput input(bytes);
    Value v = Amf0Reader(input, registry).readValue();
    ASSERT_TRUE(v.asObject()->recordAs<size_t>());
    EXPECT_EQ(*v.asObject()->recordAs<size_t>(), 2u);
}

TEST(Amf0, RefusesMalformedInput) {
    // Each level opens an object whose member "a" holds the next level, with a null innermost. A
    // depth of 1000 takes 4001 bytes.
    auto nested = [](size_t depth) {
        Bytes out;
        for (size_t i = 0; i < depth; ++i) out.insert(out.end(), {0x03, 0x00, 0x01, 'a'});
        return out + Bytes{0x05};
    };
    // Cut and oversized cases claim more than the input holds, such as a string of length 5 with
    // one byte present. The self-containing object refers to index 0, which is the object still
    // being read.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"movie clip", {0x04}},
        {"record set", {0x0E}},
        {"end marker alone", {0x09}},
        {"unknown marker", {0x42}},
        {"number cut", {0x00, 0x3F}},
        {"string cut", {0x02, 0x00, 0x05, 'a'}},
        {"long string cut", {0x0C, 0x00, 0x01, 0x00, 0x00, 'a'}},
        {"reference out of range", {0x07, 0x00, 0x00}},
        {"object that contains itself", {0x03, 0x00, 0x01, 'a', 0x07, 0x00, 0x00, 0x00, 0x00, 0x09}},
        {"empty name without end marker", {0x03, 0x00, 0x00, 0x05}},
        {"object without end", {0x03, 0x00, 0x01, 'a', 0x05}},
        {"strict array count beyond the input", {0x0A, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"date without time zone", Bytes{0x0B} + kOne},
        {"bad AMF 3 value", {0x11, 0x0D}},
        {"runaway nesting", nested(1000)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_THROW(decode(bytes), DecodeError) << name;
}

}  // namespace
