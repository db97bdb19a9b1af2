#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// The player information page's requests.
class InformationNetLogic {
public:
    // The owner of the comment board on screen, set by the board when it opens.
    static inline UInt64 userId;

    // 5083 action 1: a player's statistics lines.
    static void getAllianceStatisticsData(uint32_t playerId);

    // 5136 action 1: a page of the board of `userId`.
    static void readUserComment(uint32_t page = 1);
    // 5136 action 1: a page of that player's board.
    static void readUserCommentList(const UInt64& playerId, uint32_t pageNum);
    // 5136 action 2: a page of the comments exchanged with that player.
    static void readUserCommentDialog(const UInt64& playerId, uint32_t page);
};

}  // namespace game
