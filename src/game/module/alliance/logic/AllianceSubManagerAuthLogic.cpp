#include "game/module/alliance/logic/AllianceSubManagerAuthLogic.h"

#include "game/data/type/TypeTexts.h"

namespace game {

std::vector<std::string> AllianceSubManagerAuthLogic::autoName() {
    static constexpr const char* kRanks[] = {"leader", "general", "partial", "centurion", "soldier"};
    std::vector<std::string> names;
    for (const char* rank : kRanks)
        names.push_back(TypeTexts::word(std::string("alliance.hasJoinAlliance.allianceManage.auto.") + rank));
    return names;
}

}  // namespace game
