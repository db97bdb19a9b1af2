/*
 * Decides which management entries a rank sees and gives each its label and icon. getType turns
 * the rank into page types, and getManagerList labels those types in the same order, so a row
 * means the same entry in both lists.
 */
#include "game/module/alliance/logic/AllianceManageLogic.h"

#include <array>

#include "game/net/core/LanguageText.h"

namespace game {

namespace {

// Entries are found by position, so the numbers in getType and the order of ENTRIES must change
// together.
struct Entry {
    const char* label;
    const char* icon;
};

// By page type.
constexpr std::array<Entry, 9> ENTRIES = {{{"allianceInvite", "managerApply"},
                                           {"allianceAuth", "managerAuth"},
                                           {"allianceINfo", "managerInfo"},
                                           {"allianceName", "managerChangeName"},
                                           {"allianceDec", "managerWriteDes"},
                                           {"allianceRecruit", "managerOpenRement"},
                                           {"allianceMark", "managerIcon"},
                                           {"allianceLeader", "managerTransfer"},
                                           {"allianceDismiss", "managerDismiss"}}};
constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceManage.";

}  // namespace

std::vector<uint32_t> AllianceManageLogic::getType(int32_t rank) const {
    switch (rank) {
        case 5:
            return {0, 1, 2, 3, 4, 5, 6, 7, 8};
        case 4:
            // Type 3, the name change, is left out, so a row is not its page type: the last row,
            // index 3, is type 4. Callers must go through this list to get the type.
            return {0, 1, 2, 4};
        case 3:
        case 2:
        case 1:
            return {1, 2};
        // A rank outside 1 to 5 gets an empty menu.
        default:
            return {};
    }
}

std::vector<std::string> AllianceManageLogic::getManagerList(int32_t rank) const {
    std::vector<std::string> labels;
    for (uint32_t type : getType(rank)) labels.push_back(label(type));
    return labels;
}

std::string AllianceManageLogic::label(uint32_t type) {
    return type < ENTRIES.size() ? languageText(std::string(WORDS) + ENTRIES[type].label) : std::string();
}

std::string AllianceManageLogic::iconUrl(uint32_t type) {
    // Type 0 gives "alliance/managerApply.img"; 9 and above give an empty string.
    return type < ENTRIES.size() ? std::string("alliance/") + ENTRIES[type].icon + ".img" : std::string();
}

}  // namespace game
