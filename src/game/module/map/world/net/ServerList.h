#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/map/ServerListVo.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of 5230.
class ServerListActionType {
public:
    // The kingdom list (sent by the client).
    static constexpr uint32_t ACTION_CLIENT_QUERY_LIST = 1;
    static constexpr uint32_t ACTION_CLIENT_ADD = 2;
    static constexpr uint32_t ACTION_CLIENT_DEL = 3;
    static constexpr uint32_t ACTION_CLIENT_UPDATE = 4;
    // The kingdoms of the cross-kingdom war (sent by the client).
    static constexpr uint32_t ACTION_CLIENT_QUERY_KVK_INFO = 5;
};

// Request record of 5230 (`MUT_SERVER_LIST`): the action and a zero result.
class ServerListSendVo : public ActionSendVo {
public:
    ServerListSendVo();

    uint32_t nState = 0;
    uint32_t nLeftTime = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nEndFlag = 0;
    uint32_t nNum = 0;
    std::vector<ServerListVo> stList;
};

// Its writer sends the record's fields in the order and widths of its layout.
using ServerListSend = FieldsSendOf<ServerListSendVo>;

// Reply record of 5230, alive while its frame is read.
class ServerListReceiveVo : public ReceiveVo {
public:
    ServerListReceiveVo();

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    // The war's phase and the server second it ends.
    uint32_t nState = 0;
    uint32_t nLeftTime = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    // 1 on the last frame of an answer.
    uint32_t nEndFlag = 0;
    uint32_t nNum = 0;
    std::vector<ServerListVo> stList;
};

// Reply reader of 5230 (`MUT_SERVER_LIST`): a 28-byte head, its numbers read
// signed and kept unsigned, and 112 bytes per kingdom; the result is not
// examined. Every frame sets the war's phase, its end and `canNoFei`. The
// kingdom list of an action-1 answer is emptied on the answer's first frame,
// so an answer in several frames keeps each (a new request or a logout starts
// afresh); the war list is left alone.
// Entries are then added (1, 2), removed (3), replaced (4) or filed in the
// war list (5); the answer's last frame tells `IServerList` its action.
class ServerListReceive : public ReceiveAction {
public:
    static constexpr size_t ENTRY_SIZE = 112;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
