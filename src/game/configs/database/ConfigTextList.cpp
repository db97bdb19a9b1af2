/*
 * Cuts separated text into parts, numbers, pairs or lists, all through `split`, which the nested
 * forms apply first to the entries and then within each one.
 */
#include "game/configs/database/ConfigTextList.h"

#include "game/configs/database/ConfigConvert.h"

namespace game {

// The parts are views into `text`, so its characters must outlive them. Empty text gives no parts,
// yet empty parts inside are kept: "1,,2" gives three.
std::vector<std::string_view> ConfigTextList::split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    for (;;) {
        size_t at = text.find(separator);
        // Without a further separator `at` is npos and this takes the whole rest, so "1," ends
        // with an empty part.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

std::vector<uint32_t> ConfigTextList::numbers(std::string_view text, char separator) {
    std::vector<uint32_t> out;
    for (auto part : split(text, separator)) out.push_back(ConfigConvert::textToU32(part));
    return out;
}

std::vector<std::pair<uint32_t, uint32_t>> ConfigTextList::pairs(std::string_view text, char entrySeparator,
                                                                 char partSeparator) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (auto entry : split(text, entrySeparator)) {
        auto parts = numbers(entry, partSeparator);
        // A missing part becomes 0 and those past the second are dropped: "5" gives (5, 0), an
        // empty entry (0, 0).
        out.emplace_back(parts.empty() ? 0 : parts[0], parts.size() > 1 ? parts[1] : 0);
    }
    return out;
}

std::vector<std::vector<uint32_t>> ConfigTextList::lists(std::string_view text, char entrySeparator,
                                                         char partSeparator) {
    std::vector<std::vector<uint32_t>> out;
    // An empty entry stays as an empty list, so later lists keep their positions.
    for (auto entry : split(text, entrySeparator)) out.push_back(numbers(entry, partSeparator));
    return out;
}

}  // namespace game
