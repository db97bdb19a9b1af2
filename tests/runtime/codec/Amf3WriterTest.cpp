/*
 * Checks the AMF 3 writer against exact bytes, then by writing nested values through ByteArray and
 * reading them back. The byte table fixes the choices a round trip would not reveal, such as when
 * a number becomes an integer or when a repeated item becomes a reference. The remaining tests
 * cover names the format cannot carry and an array that holds itself, where writer and reader have
 * to behave differently.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/ByteArray.h"

namespace {

using rt::Amf3Reader;
using rt::Amf3Writer;
using rt::Value;
using Bytes = std::vector<uint8_t>;

// Builds an object with its traits set by hand. The first `sealed` members count as sealed and the
// rest as dynamic, so `sealed` must not exceed the number of members; nothing here checks it.
Value object(std::string className, std::vector<std::pair<std::string, Value>> members, size_t sealed,
             bool dynamic) {
    Value v = Value::object(std::move(className));
    auto* o = v.asObject();
    o->members = std::move(members);
    o->sealedCount = sealed;
    o->isDynamic = dynamic;
    return v;
}

TEST(Amf3Writer, WritesKnownBytes) {
    // The same object is used twice below. References follow identity, so two separately built
    // objects would not test them.
    Value shared = Value::object();
    Value sharedBytes = Value::bytes({9});
    // Integers fit from -2^28 to 2^28 - 1: 268435455 is the last written as an integer, and
    // 268435456 becomes a double. Whole doubles in range shrink to integers, as 3.0 does, but -0.0
    // stays a double because an integer would lose its sign.
    const std::pair<Value, Bytes> cases[] = {
        {Value(), {0x00}},
        {Value(nullptr), {0x01}},
        {Value(true), {0x03}},
        {Value(127), {0x04, 0x7F}},
        {Value(128), {0x04, 0x81, 0x00}},
        {Value(268435455), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {Value(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {Value(-268435456), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {Value(268435456), {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {Value(-268435457), {0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0}},
        {Value(3.0), {0x04, 0x03}},
        {Value(-0.0), {0x05, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        {Value(1.5), {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {Value("hello"), {0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'}},
        {Value::array({"a", "a", "", "b", "b"}),
         {0x09, 0x0B, 0x01, 0x06, 0x03, 'a', 0x06, 0x00, 0x06, 0x01, 0x06, 0x03, 'b', 0x06, 0x02}},
        {object("", {{"a", Value("a")}}, 0, true), {0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x00, 0x01}},
        {Value::array(
             {object("Pt", {{"x", 1}, {"y", 2}}, 2, false), object("Pt", {{"x", 3}, {"y", 4}}, 2, false)}),
         {0x09, 0x05, 0x01, 0x0A, 0x23, 0x05, 'P',  't',  0x03, 'x',  0x03,
          'y',  0x04, 0x01, 0x04, 0x02, 0x0A, 0x01, 0x04, 0x03, 0x04, 0x04}},
        {object("", {{"id", 7}, {"n", "x"}}, 1, true),
         {0x0A, 0x1B, 0x01, 0x05, 'i', 'd', 0x04, 0x07, 0x03, 'n', 0x06, 0x03, 'x', 0x01}},
        // The date takes object index 1 though dates are never shared, so the
        // repeated object is reference 2.
        {Value::array({Value(rt::ValueDate{0}), shared, shared}),
         {0x09, 0x07, 0x01, 0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x04}},
        {Value::array({sharedBytes, sharedBytes}), {0x09, 0x05, 0x01, 0x0C, 0x03, 9, 0x0C, 0x02}},
        {Value(rt::ValueXml{"<a/>", true}), {0x07, 0x09, '<', 'a', '/', '>'}},
    };
    for (const auto& [value, bytes] : cases) EXPECT_EQ(Amf3Writer::encode(value), bytes) << value.toText();
}

TEST(Amf3Writer, RoundTripsNestedValues) {
    Value row =
        object("Row", {{"id", 30001}, {"name", "\xE9\x87\x91\xE5\xB8\x81"}, {"rate", 0.125}}, 3, false);
    Value mixed = Value::array({1, "two", Value(nullptr), Value()});
    // Gives one array both dense elements and a named one, so both parts must survive the trip.
    mixed.asArray()->associative.emplace_back("key", Value("value"));
    Value root = Value::object();
    root.set("row", row);
    // Adds the same row again, which the writer should send as a reference.
    root.set("again", row);
    root.set("list", mixed);
    root.set("when", Value(rt::ValueDate{1.5e12}));
    root.set("bytes", Value::bytes({0, 255, 7}));
    root.set("big", Value(1e300));
    root.set("nan", Value(std::numeric_limits<double>::quiet_NaN()));
    root.set("xml", Value(rt::ValueXml{"<r><k>v</k></r>"}));
    root.set("empty", Value(""));

    rt::ByteArray b;
    b.writeObject(root);
    // A second value right behind the first shows that reading the first consumes exactly its own
    // bytes.
    b.writeObject(Value(12));
    b.setPosition(0);
    Value back = b.readObject();
    EXPECT_EQ(b.readObject().asInt(), 12);
    EXPECT_EQ(b.bytesAvailable(), 0u);

    // NaN never equals itself, so it is checked alone and then removed from both sides before the
    // whole trees are compared. Index 6 is its place in the order of the set() calls above; adding
    // a member before it would shift that index.
    EXPECT_TRUE(std::isnan(back["nan"].asDouble()));
    back.asObject()->members.erase(back.asObject()->members.begin() + 6);
    root.asObject()->members.erase(root.asObject()->members.begin() + 6);
    EXPECT_EQ(back, root);
    EXPECT_EQ(back["row"].asObject(), back["again"].asObject());  // still one shared object
}

TEST(Amf3Writer, RefusesWhatCannotBeEncoded) {
    // An empty name marks the end of the dynamic members, so a member really named "" would cut
    // the object short for a reader. The writer has to throw instead.
    EXPECT_THROW(Amf3Writer::encode(object("", {{"", 1}}, 0, true)), std::invalid_argument);
    Value array = Value::array();
    // The named part of an array ends with an empty name too, so the same rule holds there.
    array.asArray()->associative.emplace_back("", Value(1));
    EXPECT_THROW(Amf3Writer::encode(array), std::invalid_argument);
}

TEST(Amf3Writer, SelfReferenceBecomesAReferenceTheReaderRefuses) {
    // A tree that holds itself is written without recursing for ever, and the
    // reader refuses the cycle instead of leaking it.
    Value a = Value::array();
    // The element shares the array instead of copying it, which is what creates the cycle.
    a.push(a);
    Bytes bytes = Amf3Writer::encode(a);
    // An array with one element and no named part, whose element is reference 0, the array itself.
    // The array must enter the reference table before its elements are written, or the writer
    // would never finish.
    EXPECT_EQ(bytes, (Bytes{0x09, 0x03, 0x01, 0x09, 0x00}));
    a.asArray()->dense.clear();  // break the cycle so the test does not leak
    // Works from the bytes already encoded, so clearing the array first does not affect it.
    EXPECT_THROW(Amf3Reader::decode(bytes), rt::DecodeError);
}

}  // namespace
