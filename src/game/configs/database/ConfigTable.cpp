#include "game/configs/database/ConfigTable.h"

#include <charconv>

namespace game {

std::optional<int64_t> ConfigTableBase::parseKey(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int64_t key = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return key;
}

}  // namespace game
