#pragma once

#include <cstdint>
#include <vector>

#include "game/data/vo/map/ServerListVo.h"
#include "game/net/core/Protocol.h"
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
    ServerListReceiveVo() : ReceiveVo(Protocol::MUT_SERVER_LIST) {}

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

    // The whole body; the action and result are widened with their sign.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i16("sAction", vo.sAction).i16("sResult", vo.sResult).n("nState", vo.nState);
        f.n("nLeftTime", vo.nLeftTime).n("nParam1", vo.nParam1).n("nParam2", vo.nParam2);
        f.n("nEndFlag", vo.nEndFlag).n("nNum", vo.nNum).counted("stList", vo.stList, vo.nNum);
    }
};

// Reply reader of 5230 (`MUT_SERVER_LIST`): the record's fields; the result
// is not examined. Every frame sets the war's phase, its end and `canNoFei`. The
// kingdom list of an action-1 answer is emptied on the answer's first frame,
// so an answer in several frames keeps each (a new request or a logout starts
// afresh); the war list is left alone.
// Entries are then added (1, 2), removed (3), replaced (4) or filed in the
// war list (5); the answer's last frame tells `IServerList` its action.
class ServerListReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
