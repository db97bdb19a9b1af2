#pragma once

#include <cstdint>

namespace game {

// The player information page's requests.
class InformationNetLogic {
public:
    // 5083 action 1: a player's statistics lines.
    static void getAllianceStatisticsData(uint32_t playerId);
};

}  // namespace game
