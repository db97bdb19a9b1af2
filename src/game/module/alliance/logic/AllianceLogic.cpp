/*
 * Requests the comment board of the alliance held in the shared allianceId, and collects the keys
 * of the rights table.
 */
#include "game/module/alliance/logic/AllianceLogic.h"

#include "game/data/MyStaticData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"

namespace game {

void AllianceLogic::queryAllianceComment() {
    AllianceNetLogic::queryAllianceComment(allianceId);
}

std::vector<int64_t> AllianceLogic::getTotalAuthList() {
    std::vector<int64_t> ids;
    // Without static data the list stays empty.
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->allianceAuth) ids.push_back(entry.key);
    return ids;
}

}  // namespace game
