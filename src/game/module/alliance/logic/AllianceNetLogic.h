#pragma once

#include <cstdint>

namespace game {

// The alliance's requests that other features start.
class AllianceNetLogic {
public:
    // Drops the stored wishes for the goods, then asks for its wish list
    // (5112 action 4 with one line of the goods and an empty signer name).
    static void requestSingleGoodItemSignList(uint32_t itemType, uint32_t data1, uint32_t data2,
                                              uint32_t packSize);
    // 5083 action 2: an alliance's statistics lines.
    static void getAllianceStatisticsData(uint32_t allianceId);
    // 5101 action 3: invites that player into the own alliance.
    static void inviteAlliance(uint32_t playerId);
    // 5101 action 1: applies to, or joins, that alliance.
    static void requestAlliance(uint32_t allianceId);
    // 5109 with an all-zero record: the own alliance's main information.
    static void allianceMainList();
};

}  // namespace game
