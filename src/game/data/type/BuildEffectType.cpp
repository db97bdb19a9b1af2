/*
 * Renders an effect's template text with its value and builds its icon path. The template is
 * fetched by effect id, and one marker character in it selects how the number is written; the name
 * is the same template cut at that marker. With operate false, both text methods only strip
 * markers.
 */
#include "game/data/type/BuildEffectType.h"

#include <string_view>

#include "game/data/text/TimeUtils.h"
#include "game/data/type/TypeTexts.h"

namespace game {
namespace {

constexpr std::string_view kMarkers = "%+&$#";

std::string effectTemplate(uint32_t effectId) {
    return TypeTexts::word("effectType.effect" + std::to_string(effectId));
}

// The first marker in marker order (not in position) and where it stands.
bool findMarker(const std::string& text, char& marker, size_t& at) {
    // Priority beats position: in "a+b%" the percent sign is found, at index 3, and the plus stays
    // as ordinary text.
    for (char m : kMarkers) {
        at = text.find(m);
        if (at != std::string::npos) {
            marker = m;
            return true;
        }
    }
    return false;
}

std::string withoutMarkers(std::string text) {
    for (char m : kMarkers) {
        size_t at = text.find(m);
        if (at != std::string::npos) text.erase(at, 1);
    }
    return text;
}

// Hundredths as the shortest decimal: 2500 is 25, 250 is 2.5, 5 is 0.05.
std::string hundredths(uint32_t value) {
    std::string text = std::to_string(value / 100);
    uint32_t fraction = value % 100;
    if (fraction == 0) return text;
    text += '.';
    // The tenths digit is written even when it is 0, so 1205 gives 12.05 and not 12.5.
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10) text += static_cast<char>('0' + fraction % 10);
    return text;
}

}  // namespace

std::string BuildEffectType::getEffectTypeDes(uint32_t effectId, uint32_t value, bool operate) {
    std::string text = effectTemplate(effectId);
    if (!operate) return withoutMarkers(std::move(text));
    char marker = 0;
    size_t at = 0;
    if (!findMarker(text, marker, at)) return text + std::to_string(value);
    std::string before = text.substr(0, at);
    std::string after = text.substr(at + 1);
    switch (marker) {
        case '%':
            return before + hundredths(value) + "%" + after;
        case '+':
            return before + "+" + std::to_string(value) + after;
        case '&':
            return before + std::to_string(value) + after;
        case '$':
            // The text after the marker goes too: "A$B" shows as "A".
            return before;
        default:  // '#'
            // Only the largest unit survives, so 5400 seconds reads as one hour.
            return before + TimeUtils::convertStringToDate3(value);
    }
}

std::string BuildEffectType::getEffectTypeName(uint32_t effectId, bool operate) {
    std::string text = effectTemplate(effectId);
    if (!operate) return withoutMarkers(std::move(text));
    char marker = 0;
    size_t at = 0;
    return findMarker(text, marker, at) ? text.substr(0, at) : text;
}

std::string BuildEffectType::getUrl(uint32_t effectId) {
    // Five ids share one picture, and 2054 below borrows the one numbered 2073.
    if (effectId >= 2001 && effectId <= 2005) return "pic/resourceStore.img";
    if (effectId == 2054) return "pic/2073.img";
    return "pic/" + std::to_string(effectId) + ".img";
}

}  // namespace game
