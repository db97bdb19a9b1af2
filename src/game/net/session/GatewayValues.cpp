/*
 * Turns loosely typed gateway values into numbers, flags and texts without throwing on a wrong
 * kind. toNumber is the common base: toUnsigned and equalsZero build on it, while truthy goes by
 * the value's type alone.
 */
#include "game/net/session/GatewayValues.h"

#include <charconv>
#include <cmath>

#include "runtime/app/Log.h"
#include "runtime/codec/Json.h"

namespace game {

namespace {

constexpr double kTwoTo32 = 4294967296.0;

// Casting a double outside the uint32_t range is undefined, so the number is first brought into
// it: -1.5 is cut to -1 and becomes 4294967295, and 4294967298 becomes 2. NaN and infinity give 0.
uint32_t wrapToUnsigned(double number) {
    if (!std::isfinite(number)) return 0;
    double wrapped = std::fmod(std::trunc(number), kTwoTo32);
    if (wrapped < 0) wrapped += kTwoTo32;
    return static_cast<uint32_t>(wrapped);
}

std::optional<double> spelledNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (begin < end && blank(*begin)) ++begin;
    while (end > begin && blank(end[-1])) --end;
    if (begin == end) return 0.0;  // an empty text counts 0
    // std::from_chars accepts no leading plus sign, so it is skipped here.
    if (*begin == '+') ++begin;
    double number = 0;
    auto [next, error] = std::from_chars(begin, end, number);
    // The whole trimmed text must be used up: " 12 " gives 12, but "12a" gives nothing.
    if (error != std::errc() || next != end) return std::nullopt;
    return number;
}

}  // namespace

std::optional<double> GatewayValues::toNumber(const rt::Value& value) {
    if (value.isNumber()) return value.asDouble();
    if (value.isBool()) return value.asBool() ? 1.0 : 0.0;
    if (value.isNull()) return 0.0;
    if (value.isString()) return spelledNumber(value.asString());
    return std::nullopt;
}

bool GatewayValues::hasValue(const rt::Value& value) {
    return !value.isUndefined() && !value.isNull();
}

uint32_t GatewayValues::toUnsigned(const rt::Value& value) {
    // Whole numbers skip the detour through double; the cast wraps modulo 2^32 by itself.
    if (value.isInt()) return static_cast<uint32_t>(value.asInt());
    auto number = toNumber(value);
    return number ? wrapToUnsigned(*number) : 0;
}

// A text counts by its length, not its number: "0" is true here although equalsZero also accepts
// it.
bool GatewayValues::truthy(const rt::Value& value) {
    switch (value.type()) {
        case rt::Value::Type::Bool:
            return value.asBool();
        case rt::Value::Type::Int:
            return value.asInt() != 0;
        case rt::Value::Type::Double: {
            double d = value.asDouble();
            // NaN differs from 0 in a comparison, so it needs its own test to count as false.
            return d != 0 && !std::isnan(d);
        }
        case rt::Value::Type::String:
            return !value.asString().empty();
        case rt::Value::Type::Undefined:
        case rt::Value::Type::Null:
            return false;
        default:
            return true;
    }
}

bool GatewayValues::equalsZero(const rt::Value& value) {
    // toNumber turns null into 0, so null must be ruled out before it is asked.
    if (value.isNull()) return false;  // null equals no number
    auto number = toNumber(value);
    return number && *number == 0;
}

std::string GatewayValues::text(const rt::Value& value) {
    return value.isString() || value.isNumber() ? value.toText() : std::string();
}

std::optional<rt::Value> GatewayValues::parseJson(const rt::Value& answer, const std::string& what) {
    if (!answer.isString()) {
        rt::traceErrorf("the gateway's {} answer is not a text", what);
        return std::nullopt;
    }
    try {
        return rt::Json::parse(answer.asString());
    } catch (const rt::DecodeError& error) {
        rt::traceErrorf("the gateway's {} answer is not JSON: {}", what, error.what());
        return std::nullopt;
    }
}

}  // namespace game
