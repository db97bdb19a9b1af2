#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Base64 with the standard alphabet and "=" padding.
class Base64 {
public:
    // Decodes group by group and stops quietly at the first character that
    // does not belong (white space included), returning the bytes decoded so
    // far. Missing final padding is accepted.
    static std::vector<uint8_t> decode(std::string_view text);
    // Padded text of 4 * ceil(n / 3) characters.
    static std::string encode(std::span<const uint8_t> bytes);
};

}  // namespace engine
