#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// An unsigned 64-bit id or value as the protocol carries it: two 32-bit
// halves, the low one first. Its decimal text is the key of 64-bit records in
// the stores.
class UInt64 {
public:
    constexpr UInt64() = default;
    constexpr UInt64(uint32_t low, uint32_t high) : low(low), high(high) {}
    static constexpr UInt64 fromValue(uint64_t value) {
        return UInt64(static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32));
    }
    // The decimal text of `toString`; nothing for text that is not an
    // unsigned decimal number below 2^64.
    static std::optional<UInt64> parse(std::string_view text);

    constexpr uint64_t value() const { return (uint64_t{high} << 32) | low; }
    // Unsigned decimal without leading zeros; "0" for zero.
    std::string toString() const { return std::to_string(value()); }

    constexpr bool operator==(const UInt64&) const = default;

    uint32_t low = 0;
    uint32_t high = 0;
};

}  // namespace game
