#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rt {

// MD5 digests as lower-case hexadecimal text (password digests for the gateway).
class Md5 {
public:
    static std::string hex(std::string_view text);
    static std::string hex(std::span<const uint8_t> bytes);
};

}  // namespace rt
