#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/codec/Value.h"

namespace game {

// Conversions of configuration values to the declared field types, as the
// original runtime's typed assignment does them: numeric text becomes its
// number, numbers stored into text become their decimal text, and integers
// wrap modulo 2^32 (a real is cut toward zero first; NaN and infinities give 0).
class ConfigConvert {
public:
    // The number a value stands for: text is parsed (surrounding blanks
    // ignored, "" is 0, "0x" hexadecimal), true is 1, null 0; undefined, text
    // that is no number and values of other kinds are NaN.
    static double toNumber(const rt::Value& value);
    static double parseNumber(std::string_view text);

    static uint32_t toU32(const rt::Value& value);
    static int32_t toI32(const rt::Value& value);
    static uint32_t toU32(double number);
    static int32_t toI32(double number);
    static uint32_t textToU32(std::string_view text) { return toU32(parseNumber(text)); }
    // A whole number (an integer value) into a u32 or i32: its low 32 bits.
    static uint32_t wholeToU32(int64_t whole) { return static_cast<uint32_t>(whole); }
    static int32_t wholeToI32(int64_t whole) { return static_cast<int32_t>(static_cast<uint32_t>(whole)); }

    // Text as it is, numbers in decimal (whole numbers without a fraction),
    // booleans as "true"/"false"; null, undefined and other kinds give "".
    static std::string toText(const rt::Value& value);
    static std::string numberText(double number);
};

}  // namespace game
