#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/chest/ChestCDDataVo.h"
#include "game/data/vo/chest/ChestCDInfoReceiveVo.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ListSend.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of message 5135, the timed chest and the activity chests.
class ChestCDActionType {
public:
    static constexpr uint32_t MSG_CD_CHEST_ACTION_CREATE = 1;
    static constexpr uint32_t MSG_CD_CHEST_ACTION_OPEN = 2;
    static constexpr uint32_t MSG_CD_CHEST_ACTION_QUERY = 3;
    static constexpr uint32_t MSG_CD_CHEST_ACTION_QUERY_ACTIVITY = 4;
    static constexpr uint32_t MSG_CD_CHEST_ACTION_SYN_ACTIVITY = 5;
    static constexpr uint32_t MSG_CD_CHEST_ACTION_GET_ACTIVITY = 6;
};

// Request record of 5135 (`CD_CHEST`): the chest action and, for an
// activity chest, its id in `nData`. The senders list no chest entries.
class ChestCDInfoSendVo : public ActionSendVo {
public:
    static constexpr const char* COUNT_FIELD = "sCount";
    static constexpr const char* LIST_FIELD = "stChest";

    ChestCDInfoSendVo();

    uint32_t nStartTime = 0;
    uint32_t nEndTime = 0;
    uint32_t nData = 0;
    uint32_t sData = 0;
    std::vector<ChestCDDataVo> stChest;

    rt::Value code(const std::any& = {}) override;
    static WireLayout entryLayout();

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5135: u16 action, u16 0, then i32 start, end, data,
// `sData` and count (both 32 bits wide here), and per entry four i32; 24
// bytes as the senders send it.
using ChestCDInfoSend = ListSendOf<ChestCDInfoSendVo>;

// Reply reader of 5135 (`CD_CHEST`). A query answered with 4 (no timed
// chest yet) asks for one to be made and ends; a result other than 0 and 7
// is shown in the error dialog. The timed chest's actions fill
// its content (each entry replacing the one before, so the last stays);
// the activity chests' entries stay in the reply record. By action: made
// (1) and queried (3) set the chest's window in the player record and tell
// the chest views (the query also its opened state); the activity chests
// (4) are kept by id (result 0) or their views told (7); a collected
// activity chest (6) empties them and asks for them again.
class ChestCDInfoReceive : public HeaderReceive {
public:
    // The query's answer while the player has no timed chest.
    static constexpr uint16_t NO_CHEST = 4;
    // The activity chests' answer without chests.
    static constexpr uint16_t NO_ACTIVITY_CHEST = 7;

    static ChestCDInfoReceiveVo decodeChest(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
