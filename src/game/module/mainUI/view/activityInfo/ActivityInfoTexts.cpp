/*
 * Turns entries of the language table into plain values and small records for the panel. Single
 * texts and attributes are looked up directly, while the gift and tier lists are walked as XML
 * nodes. A gift's packed contents are decoded in two steps: splitContents() cuts them into
 * entries, and contentsRows() parses each entry into a reward row.
 */
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"

#include <charconv>

#include "engine/core/Pools.h"
#include "runtime/app/Log.h"
#include "runtime/codec/XmlTree.h"

namespace game {
namespace {

constexpr const char* FIRST_ITEMS = "activityInfo.firstCharge.firstItemPage";
constexpr const char* TOTAL_LIST = "activityInfo.totalCharge.totalItemPage.totalList";

// Without a language table this is a null node, which has no children, so the list readers return
// empty lists.
pugi::xml_node nodeAt(std::string_view key) {
    return engine::Pools::language ? engine::Pools::language->node(key) : pugi::xml_node();
}

// Empty parts are kept, so n separators always give n + 1 parts: "1&2&" becomes "1", "2" and "".
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The whole text must be an unsigned number: a sign, a space or trailing characters make it fail.
// `value` may already be written on failure, as 12 is for "12x", so use it only after true.
bool number(const std::string& text, uint32_t& value) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end && !text.empty();
}

}  // namespace

std::string ActivityInfoTexts::text(std::string_view key) {
    return engine::Pools::language ? engine::Pools::language->get(key) : std::string();
}

std::string ActivityInfoTexts::attribute(std::string_view key, std::string_view name) {
    return engine::Pools::language ? engine::Pools::language->attribute(key, name) : std::string();
}

std::vector<ActivityInfoTexts::FirstGift> ActivityInfoTexts::firstGifts() {
    std::vector<FirstGift> gifts;
    for (pugi::xml_node gift : nodeAt(FIRST_ITEMS).children("firstItem"))
        gifts.push_back(
            {rt::XmlTree::textOf(gift), gift.attribute("name").value(), gift.attribute("items").value()});
    return gifts;
}

std::vector<ActivityInfoTexts::TotalTier> ActivityInfoTexts::totalTiers() {
    std::vector<TotalTier> tiers;
    for (pugi::xml_node tier : nodeAt(TOTAL_LIST).children()) {
        // children() also returns comments and text nodes, which would otherwise become blank
        // tiers.
        if (tier.type() != pugi::node_element) continue;
        TotalTier row{tier.attribute("des").value(), {}};
        for (pugi::xml_node gift : tier.children("totalListItem"))
            row.gifts.push_back({rt::XmlTree::textOf(gift), gift.attribute("name").value()});
        tiers.push_back(std::move(row));
    }
    return tiers;
}

std::vector<std::string> ActivityInfoTexts::splitContents(const std::string& items) {
    // split() would turn an empty text into one empty entry; no contents must mean no entries.
    return items.empty() ? std::vector<std::string>{} : split(items, '_');
}

std::vector<DayItemAlertEntry> ActivityInfoTexts::contentsRows(const std::vector<std::string>& entries) {
    std::vector<DayItemAlertEntry> rows;
    for (const std::string& entry : entries) {
        const std::vector<std::string> parts = split(entry, '&');
        if (parts.size() < 2) continue;
        DayItemAlertEntry row;
        // For "5&20&x" this reads type 5 and count 20, and "x" becomes the suffix below. A
        // half-filled row is dropped with the entry.
        if (!number(parts[0], row.itemType) || !number(parts[1], row.itemTypeNum)) {
            rt::traceErrorf("activityInfo: a gift content is not a type and a count: {}", entry);
            continue;
        }
        // With four or more parts the row is kept but gets no suffix.
        if (parts.size() == 3) row.nameAdd = parts[2];
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace game
