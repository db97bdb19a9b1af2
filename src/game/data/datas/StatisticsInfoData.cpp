/*
 * Tracks for each side whether a reply is still under way, so that its lines are cleared once per
 * reply.
 */
#include "game/data/datas/StatisticsInfoData.h"

namespace game {

void StatisticsInfoData::beginReplyFrame(uint32_t action, uint32_t result) {
    if (action != USER && action != ALLIANCE) return;
    bool& open = action == USER ? _userReplyOpen : _allianceReplyOpen;
    // Results 2, 2, 3 clear only at the first 2.
    if (!open) action == USER ? clearUserData() : clearAllianceData();
    open = result == 2;
}

void StatisticsInfoData::dataDispose() {
    clearUserData();
    clearAllianceData();
    _userReplyOpen = false;
    _allianceReplyOpen = false;
}

}  // namespace game
