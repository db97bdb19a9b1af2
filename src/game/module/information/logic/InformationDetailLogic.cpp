/*
 * Turns the language table's cityDetail tree, the statistics store and the heroProperty table into
 * labelled lines ready to show. getCityDetailTitle yields section keys; getCityDetailData takes
 * such a key, walks the section's tags, gets an id from each tag name and formats that statistic's
 * value. getCityIncreData builds the bonus breakdown separately, with getIncreTotal giving the
 * number for each row. No state is kept here between calls.
 */
#include "game/module/information/logic/InformationDetailLogic.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <pugixml.hpp>

#include "engine/core/Pools.h"
#include "game/common/InformationLogic.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/StatisticsInfoData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "runtime/codec/XmlTree.h"

namespace game {

namespace {

constexpr const char* CITY_DETAIL = "cityDetail";

// Without a language table this is a null node, which pugixml treats as having no children, so
// callers get empty lists.
pugi::xml_node cityDetail() {
    return engine::Pools::language ? engine::Pools::language->node(CITY_DETAIL) : pugi::xml_node();
}

// Gives at least one piece, and keeps empty ones: "a__b" becomes "a", "" and "b".
std::vector<std::string> split(const std::string& joined, char at) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t found; (found = joined.find(at, from)) != std::string::npos; from = found + 1)
        pieces.push_back(joined.substr(from, found - from));
    pieces.push_back(joined.substr(from));
    return pieces;
}

// A whole decimal number, or nothing for any other text.
std::optional<int64_t> wholeNumber(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12a" stops before the end and a number too large for int64_t sets ec; both give nothing.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Hundredths as a decimal with two places: 1234 is "12.34", -5 is "-0.05".
std::string hundredths(int64_t value) {
    // Negated as unsigned, since the lowest int64_t has no positive counterpart.
    const uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    std::string cents = std::to_string(magnitude % 100);
    if (cents.size() < 2) cents.insert(0, "0");
    return (value < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + cents;
}

}  // namespace

std::vector<InformationDetailLogic::Section> InformationDetailLogic::getCityDetailTitle() {
    std::vector<Section> sections;
    for (pugi::xml_node child : cityDetail().child("titles").children())
        if (child.type() == pugi::node_element) sections.push_back({child.name(), child.text().get()});
    return sections;
}

// "item07" gives 7. A tag shorter than two characters, or without two digits at its end, gives 0.
uint32_t InformationDetailLogic::statisticId(std::string_view tag) {
    if (tag.size() < 2) return 0;
    const char tens = tag[tag.size() - 2], ones = tag[tag.size() - 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return 0;
    return uint32_t(tens - '0') * 10 + uint32_t(ones - '0');
}

std::string InformationDetailLogic::statisticValue(uint32_t id, bool percentage) {
    const auto line = StatisticsInfoData::getInstance().getUserVo(id);
    if (!line) return "0";
    if (!percentage) return line->i64Data;
    const auto number = wholeNumber(line->i64Data);
    // Zero and text that is no whole number are shown as stored, without a percent sign; "1250"
    // becomes "12.50%".
    if (!number || *number == 0) return line->i64Data;
    return hundredths(*number) + "%";
}

std::vector<InformationDetailLogic::Line> InformationDetailLogic::getCityDetailData(const std::string& key) {
    std::vector<Line> lines;
    if (key.empty()) return lines;
    for (pugi::xml_node child : cityDetail().child(key.c_str()).children()) {
        if (child.type() != pugi::node_element) continue;
        std::string label = child.text().get();
        // A "%" in the label marks the value as a percentage. The first one is taken out of the
        // label, so "Rate%" with "1250" shows as "Rate" and "12.50%".
        const size_t percent = label.find('%');
        if (percent != std::string::npos) label.erase(percent, 1);
        lines.push_back({label, statisticValue(statisticId(child.name()), percent != std::string::npos)});
    }
    return lines;
}

std::vector<std::string> InformationDetailLogic::getBtnLabel(int n) {
    return split(TypeTexts::word(std::string(CITY_DETAIL) + ".btn" + std::to_string(n)), '_');
}

double InformationDetailLogic::getIncreTotal(uint32_t effect) {
    // The shared total and the titles, which only this breakdown counts.
    return InformationLogic::getTotalEffevtValue(effect) +
           TitleOperationInfoData::getInstance().getTotalEffevtValue(effect);
}

HeroLogic::IncreGroup InformationDetailLogic::getCityIncreData(uint32_t typeId) {
    HeroLogic::IncreGroup group;
    const auto data = MyStaticData::current();
    if (!data) return group;
    for (const auto& entry : data->heroProperty) {
        const HeroPropertyCfgVo& row = *entry.row;
        if (row.typeId != typeId) continue;
        const double total = getIncreTotal(row.effect);
        group.lines.push_back(
            {TypeTexts::dbName(row.name) + ":", row.showValue ? total * 100 : total, row.showValue});
        // Overwritten by each matching row, so the last one names the group. It stays empty if
        // none matches.
        group.title = TypeTexts::dbName(row.typeName);
    }
    return group;
}

}  // namespace game
