#include "game/configs/database/ConfigConvert.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

double parseHex(std::string_view digits) {
    if (digits.empty()) return kNaN;
    double value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return kNaN;
        value = value * 16 + d;
    }
    return value;
}

// Decimal text: sign, digits with an optional fraction, optional exponent.
// std::from_chars alone would also take "inf" and "nan", which are no numbers here.
double parseDecimal(std::string_view text) {
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
    if (body == "Infinity") return text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    bool digit = false;
    for (char c : body) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-')
            return kNaN;
    }
    if (!digit) return kNaN;
    double value = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (end != body.data() + body.size()) return kNaN;
    if (ec == std::errc::result_out_of_range) {
        // Too small a number is 0, too large an infinity.
        size_t e = body.find_first_of("eE");
        value = e != std::string_view::npos && e + 1 < body.size() && body[e + 1] == '-' ? 0.0 : HUGE_VAL;
    } else if (ec != std::errc()) {
        return kNaN;
    }
    return !text.empty() && text.front() == '-' ? -value : value;
}

// ECMAScript's ToUint32: the whole part modulo 2^32.
uint32_t wrap32(double number) {
    if (!std::isfinite(number)) return 0;
    double whole = std::trunc(number);
    double m = std::fmod(whole, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<uint32_t>(m);
}

}  // namespace

double ConfigConvert::parseNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) return 0;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return parseHex(text.substr(2));
    return parseDecimal(text);
}

double ConfigConvert::toNumber(const rt::Value& value) {
    switch (value.type()) {
        case rt::Value::Type::Int:
        case rt::Value::Type::Double:
            return value.asDouble();
        case rt::Value::Type::Bool:
            return value.asBool() ? 1 : 0;
        case rt::Value::Type::Null:
            return 0;
        case rt::Value::Type::String:
            return parseNumber(value.asString());
        default:
            return kNaN;
    }
}

uint32_t ConfigConvert::toU32(double number) {
    return wrap32(number);
}

int32_t ConfigConvert::toI32(double number) {
    return static_cast<int32_t>(wrap32(number));
}

uint32_t ConfigConvert::toU32(const rt::Value& value) {
    if (value.isInt()) return wholeToU32(value.asInt());
    return wrap32(toNumber(value));
}

int32_t ConfigConvert::toI32(const rt::Value& value) {
    if (value.isInt()) return wholeToI32(value.asInt());
    return static_cast<int32_t>(wrap32(toNumber(value)));
}

std::string ConfigConvert::numberText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0) return "0";  // also -0
    if (number == std::trunc(number) && std::fabs(number) < 1e21) return fmt::format("{:.0f}", number);
    return fmt::format("{}", number);
}

std::string ConfigConvert::toText(const rt::Value& value) {
    switch (value.type()) {
        case rt::Value::Type::String:
            return value.asString();
        case rt::Value::Type::Int:
            return std::to_string(value.asInt());
        case rt::Value::Type::Double:
            return numberText(value.asDouble());
        case rt::Value::Type::Bool:
            return value.asBool() ? "true" : "false";
        default:
            return {};
    }
}

}  // namespace game
