#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The hub menu's entries: labels and icons by page type.
class AllianceDetailPageLogic {
public:
    static constexpr const char* WORDS = "alliance.hasJoinAlliance.alliancePageList.";

    static AllianceDetailPageLogic& getInstance();

    // The labels of page types 0 to 8 in type order, and for anyone but the
    // leader the leave entry (type 9) after them.
    std::vector<std::string> alliancePageList(bool leader) const;
    // The language key of a page type's label; the gift page (10) has its
    // title only. Empty for an unknown type.
    static std::string labelKey(uint32_t pageType);
    // The menu icon's address; empty for a type without a menu entry.
    static std::string iconUrl(uint32_t pageType);

private:
    AllianceDetailPageLogic() = default;
};

}  // namespace game
