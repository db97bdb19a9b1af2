#include "game/configs/ApplicationUtils.h"

#include <array>
#include <charconv>

#include "runtime/app/NativeApplication.h"

namespace game {

namespace {

// A part of a version text as a whole decimal number; 0 when it is none (or too large).
uint32_t partValue(std::string_view part) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

}  // namespace

std::string ApplicationUtils::valueBetweenTags(std::string_view text, std::string_view tag) {
    const std::string open = "<" + std::string(tag) + ">";
    const std::string close = "</" + std::string(tag) + ">";
    const size_t start = text.find(open);
    const size_t end = text.find(close);
    if (start == std::string_view::npos || end == std::string_view::npos) return "";
    const size_t from = start + open.size();
    // The first closing tag may stand before the first opening one; then nothing lies between them.
    return end > from ? std::string(text.substr(from, end - from)) : std::string();
}

std::string ApplicationUtils::getXMLValue(std::string_view tag) {
    return valueBetweenTags(rt::NativeApplication::getInstance().applicationDescriptor(), tag);
}

uint32_t ApplicationUtils::versionToNumber(std::string_view version) {
    static constexpr std::array<uint32_t, 3> WEIGHTS = {100000000u, 100000u, 100u};
    uint32_t sum = 0;
    size_t start = 0;
    for (uint32_t weight : WEIGHTS) {
        if (start > version.size()) break;
        size_t end = version.find('.', start);
        if (end == std::string_view::npos) end = version.size();
        sum += partValue(version.substr(start, end - start)) * weight;
        start = end + 1;
    }
    return sum;
}

}  // namespace game
