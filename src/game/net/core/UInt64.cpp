/*
 * Parses an unsigned decimal text in full, or gives nothing.
 */
#include "game/net/core/UInt64.h"

#include <charconv>

namespace game {

std::optional<UInt64> UInt64::parse(std::string_view text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12a" stops before the end, and 18446744073709551616 is out of range; both give nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return fromValue(value);
}

}  // namespace game
