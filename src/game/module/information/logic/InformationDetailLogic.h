#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/customUI/others/DetailBlocks.h"
#include "game/module/hero/logic/HeroLogic.h"

namespace game {

// The numbers of the player information page: the statistics lines, laid
// out by the language table's `cityDetail` tree over the statistics store,
// and the bonus breakdown over the `heroProperty` table.
class InformationDetailLogic {
public:
    // A section of the statistics list: its key (tag name) and title.
    struct Section {
        std::string key;
        std::string title;
    };
    // A line as shown: the label and the value text.
    using Line = DetailLine;

    // The sections of `cityDetail.titles`, in document order.
    static std::vector<Section> getCityDetailTitle();
    // The lines of the section's child of `cityDetail`, in document order.
    static std::vector<Line> getCityDetailData(const std::string& key);
    // The id a line's tag names: its last two characters as a decimal number, else 0.
    static uint32_t statisticId(std::string_view tag);
    // The value text of a statistic (see the source).
    static std::string statisticValue(uint32_t id, bool percentage);
    // The n-th piece of `cityDetail.btn<n>`, split at "_".
    static std::vector<std::string> getBtnLabel(int n);

    // The breakdown lines of one `heroProperty` group (the groups are those
    // of `HeroLogic::getTypeVec`) and its title; a plain-number line's total
    // is x 100.
    static HeroLogic::IncreGroup getCityIncreData(uint32_t typeId);
    // One effect's total over every source, the titles held included.
    static double getIncreTotal(uint32_t effect);
};

}  // namespace game
