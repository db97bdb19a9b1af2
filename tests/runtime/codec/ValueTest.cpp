/*
 * Pins how a dynamically typed value reads back: accessors that do not fit its kind give a
 * fallback instead of throwing, and equality compares contents.
 */
#include <gtest/gtest.h>

#include "runtime/codec/Value.h"

namespace {

using rt::Value;

TEST(Value, KindsAndFallbacks) {
    EXPECT_TRUE(Value().isUndefined());
    EXPECT_TRUE(Value(nullptr).isNull());
    EXPECT_EQ(Value(7).asInt(), 7);
    EXPECT_EQ(Value(7.9).asInt(), 7);
    // Conversion truncates toward zero: -7.9 gives -7, where rounding down would give -8.
    EXPECT_EQ(Value(-7.9).asInt(), -7);
    EXPECT_EQ(Value("x").asInt(42), 42);
    EXPECT_EQ(Value(3).asDouble(), 3.0);
    // asString() does not convert a number; toText(), tested next, does.
    EXPECT_EQ(Value(3).asString(), "");
}

TEST(Value, TextOfNumbers) {
    struct Case {
        Value value;
        std::string text;
    };
    const Case cases[] = {{Value(12), "12"},     {Value(12.0), "12"},   {Value(1.5), "1.5"},
                          {Value("ab"), "ab"},   {Value(true), "true"}, {Value(-0.25), "-0.25"},
                          {Value(1e20), "1e+20"}};
    for (auto& c : cases) EXPECT_EQ(c.value.toText(), c.text);
}

TEST(Value, ObjectMembersAndDeepEquality) {
    Value o = Value::object("Row");
    o.set("id", 1);
    o.set("name", "a");
    // Setting an existing key replaces its value, so the size below stays 2 after three calls.
    o.set("id", 2);
    EXPECT_EQ(o["id"].asInt(), 2);
    EXPECT_TRUE(o["missing"].isUndefined());
    EXPECT_EQ(o.size(), 2u);

    Value p = Value::object("Row");
    p.set("id", 2);
    p.set("name", "a");
    EXPECT_EQ(o, p);
    p.set("name", "b");
    EXPECT_FALSE(o == p);

    EXPECT_EQ(Value(3), Value(3.0));
    EXPECT_FALSE(Value(3) == Value(3.5));
    EXPECT_FALSE(Value(3) == Value("3"));

    Value a = Value::array({1, "two"});
    EXPECT_EQ(a[1].asString(), "two");
    // An index past the end reads as undefined, like a missing member.
    EXPECT_TRUE(a[5].isUndefined());
}

}  // namespace
