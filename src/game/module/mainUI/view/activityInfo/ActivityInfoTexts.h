#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/module/dayLogin/view/DayItemAlertListItem.h"

namespace game {

// What the opening-activity panel reads from the language table: labels,
// picture addresses and the contents of the two charge tabs.
class ActivityInfoTexts {
public:
    struct FirstGift {
        std::string icon;   // address of the gift's icon
        std::string name;   // its label
        std::string items;  // its contents, "type&count[&suffix]" joined by "_"
    };
    struct TierGift {
        std::string icon;
        std::string name;
    };
    struct TotalTier {
        std::string des;
        std::vector<TierGift> gifts;
    };

    // The text at a key path ("" before the language files).
    static std::string text(std::string_view key);
    static std::string attribute(std::string_view key, std::string_view name);
    // The first-charge gifts, in file order.
    static std::vector<FirstGift> firstGifts();
    // The cumulative-charge tiers, in file order.
    static std::vector<TotalTier> totalTiers();
    // The contents of a gift split at "_", as the gift cell keeps them.
    static std::vector<std::string> splitContents(const std::string& items);
    // One reward line per entry of at least "type&count"; a third part is put
    // after the item's name. Shorter entries and entries whose type or count
    // is not a number are skipped.
    static std::vector<DayItemAlertEntry> contentsRows(const std::vector<std::string>& entries);
};

}  // namespace game
