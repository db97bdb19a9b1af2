/*
 * Looks up one text per rank word under a common key prefix and returns them in array order, so
 * reordering kRanks would shift the titles.
 */
#include "game/data/type/AllianceRankType.h"

#include "game/data/type/TypeTexts.h"

namespace game {

std::vector<std::string> AllianceRankType::names() {
    static constexpr const char* kRanks[] = {"leader", "general", "partial", "centurion", "soldier"};
    std::vector<std::string> names;
    for (const char* rank : kRanks)
        names.push_back(TypeTexts::word(std::string("alliance.hasJoinAlliance.allianceManage.auto.") + rank));
    return names;
}

}  // namespace game
