/*
 * Checks Json's two directions between text and Value: parsing keeps member order and tells
 * integers from doubles, and stringifying settles what happens to values that JSON has no form
 * for. Malformed text, nesting without end and trees that contain themselves have to end in an
 * exception and not in a crash.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/codec/Json.h"

namespace {

using rt::DecodeError;
using rt::Json;
using rt::Value;

TEST(Json, ParsesIntoValuesKeepingOrderAndIntegerKinds) {
    Value v = Json::parse(R"({"z":1,"a":[true,null,2.5,"\u4e2d"],"big":18446744073709551615,"neg":-3})");
    const auto* o = v.asObject();
    ASSERT_TRUE(o);
    ASSERT_EQ(o->members.size(), 4u);
    EXPECT_EQ(o->members[0].first, "z");
    EXPECT_TRUE(v["z"].isInt());
    EXPECT_EQ(v["a"], Value::array({true, Value(nullptr), 2.5, "\xE4\xB8\xAD"}));
    EXPECT_TRUE(v["big"].isDouble());
    EXPECT_EQ(v["neg"].asInt(), -3);
    EXPECT_EQ(Json::parse("\"x\""), Value("x"));
    EXPECT_EQ(Json::parse(" 7 "), Value(7));
}

TEST(Json, StringifiesValues) {
    Value row = Value::object("Row");
    row.set("id", 3);
    // An undefined member is left out of the text, while an undefined array element becomes null,
    // as the elements after it would otherwise move up.
    row.set("gone", Value());
    row.set("rate", 2.0);
    row.set("half", 0.5);
    row.set("nan", std::numeric_limits<double>::quiet_NaN());
    Value named = Value::array({"x"});
    // A named member turns the array into a JSON object, with the indexes as keys, since a JSON
    // array has no place for it.
    named.set("k", "v");
    const std::pair<Value, std::string> cases[] = {
        {row, R"({"id":3,"rate":2,"half":0.5,"nan":null})"},
        {Value::array({Value(), 1, "a\"b"}), R"([null,1,"a\"b"])"},
        {named, R"({"0":"x","k":"v"})"},
        {Value(rt::ValueDate{1388534400123.0}), R"("2014-01-01T00:00:00.123Z")"},
        {Value(rt::ValueDate{-1.0}), R"("1969-12-31T23:59:59.999Z")"},
        {Value::bytes({1, 255}), "[1,255]"},
        {Value("\xFF"), "\"\xEF\xBF\xBD\""},  // ill-formed UTF-8 is replaced, not thrown
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Json::stringify(value), text);
}

TEST(Json, RoundTripsNestedData) {
    std::string text = R"({"code":0,"data":[{"id":1,"name":"s1","ip":"127.0.0.1","port":8001},{"id":2}]})";
    EXPECT_EQ(Json::stringify(Json::parse(text)), text);
}

TEST(Json, RefusesMalformedText) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut", R"({"a":[1,2)"},
        {"trailing text", "{} x"},
        {"bare word", "nope"},
        {"ill-formed UTF-8", "\"\xC3\x28\""},
        {"runaway nesting", std::string(100000, '[')},
    };
    for (const auto& [name, text] : cases) EXPECT_THROW(Json::parse(text), DecodeError) << name;
    // The depth limit may not hit honest data: 200 levels have to pass where 100000 are refused.
    EXPECT_NO_THROW(Json::parse(std::string(200, '[') + std::string(200, ']')));
}

TEST(Json, RefusesATreeThatHoldsItself) {
    Value a = Value::array();
    a.push(a);
    EXPECT_THROW(Json::stringify(a), std::invalid_argument);
    // Takes the array's reference to itself out again, so that the cycle doesn't outlive the test.
    a.asArray()->dense.clear();
}

}  // namespace
