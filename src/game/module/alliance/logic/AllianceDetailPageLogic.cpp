/*
 * Maps hub page types to language keys and menu icons through one table indexed by type. The menu
 * list is built by walking the types from 0 and translating the key of each.
 */
#include "game/module/alliance/logic/AllianceDetailPageLogic.h"

#include <array>

#include "game/module/alliance/logic/AllianceStaticType.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

// An entry's position is its page type, so inserting or reordering entries changes what the later
// types show. The label is the last part of the language key.
struct Entry {
    const char* label;
    const char* icon;
};

// By page type, 0 to 10.
constexpr std::array<Entry, 11> ENTRIES{{
    {"member", "alliance/member.img"},
    {"shop", "alliance/shop.img"},
    {"reinforce", "alliance/reinforce.img"},
    {"war", "alliance/war.img"},
    {"comment", "alliance/comment.img"},
    {"help", "alliance/help.img"},
    {"detail", "alliance/detail.img"},
    {"resourceHelp", "alliance/resourceHelp.img"},
    {"manageAlliance", "alliance/manage.img"},
    {"quitAlliance", "alliance/quit.img"},
    {"gift", ""},
}};

}  // namespace

AllianceDetailPageLogic& AllianceDetailPageLogic::getInstance() {
    static AllianceDetailPageLogic instance;
    return instance;
}

std::vector<std::string> AllianceDetailPageLogic::alliancePageList(bool leader) const {
    std::vector<std::string> labels;
    // Leave directly follows manage in type order, so moving the upper bound is enough: a leader
    // gets nine labels, anyone else ten.
    const uint32_t last = leader ? AllianceStaticType::ALLIANCE_MANAGE : AllianceStaticType::ALLIANCE_QUIT;
    for (uint32_t type = 0; type <= last; ++type) labels.push_back(languageText(labelKey(type)));
    return labels;
}

std::string AllianceDetailPageLogic::labelKey(uint32_t pageType) {
    if (pageType >= ENTRIES.size()) return {};
    return std::string(WORDS) + ENTRIES[pageType].label;
}

std::string AllianceDetailPageLogic::iconUrl(uint32_t pageType) {
    return pageType < ENTRIES.size() ? ENTRIES[pageType].icon : "";
}

}  // namespace game
