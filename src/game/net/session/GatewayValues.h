#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/codec/Value.h"

namespace game {

// How the login road reads the gateway's loosely typed answers.
class GatewayValues {
public:
    // Neither undefined nor null.
    static bool hasValue(const rt::Value& value);
    // The number a value stands for: a number, a text that spells one (""
    // is 0), true 1 and false 0, null 0; nothing for anything else.
    static std::optional<double> toNumber(const rt::Value& value);
    // An unsigned 32-bit number: numbers cut toward zero and wrapped, a text
    // as the number it spells; anything else, and a text that spells no
    // number, is 0.
    static uint32_t toUnsigned(const rt::Value& value);
    // True, a number other than 0, a non-empty text, an array or an object.
    static bool truthy(const rt::Value& value);
    // Equal to 0 as the gateway compares: the number 0, false, or a text that spells 0 ("" too).
    static bool equalsZero(const rt::Value& value);
    // A text as it is, a number as its text; anything else "".
    static std::string text(const rt::Value& value);
    // The value of an answer that carries JSON text. An answer that is no
    // text, or no valid JSON, is refused with an error line naming `what`.
    static std::optional<rt::Value> parseJson(const rt::Value& answer, const std::string& what);
};

}  // namespace game
