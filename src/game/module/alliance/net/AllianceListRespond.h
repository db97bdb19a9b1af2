#pragma once

#include <cstddef>

#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reader of 5108 (`ALLIANCE_LIST_RESPOND`), the alliances of a list asked by
// 5107: i16 flag, i16 count, u32 total, then 136-byte alliances (u32 id, four
// u16, two U64Pair, two u16, texts of 8, 32, 32 and 32 bytes). The total sizes
// the page store, each alliance keeps its record and joins page `queryIndex`;
// flag 1 ends the list and tells the join page, then the free-gold button.
// Alliances while `queryIndex` names no page slot drop the frame with a trace line.
class AllianceListRespondReceive : public ReceiveAction {
public:
    static constexpr size_t ENTRY_SIZE = 136;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
