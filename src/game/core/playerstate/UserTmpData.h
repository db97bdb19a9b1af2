#pragma once

#include <cstdint>
#include <vector>

#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/manager/ReplyHooks.h"
#include "game/net/manager/SendAction.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of message 5007, the records the server keeps for the client.
class UserTmpDataActionType {
public:
    static constexpr uint32_t MSG_TMP_DATA_ACT_ReqGetTmpData = 1;
    static constexpr uint32_t MSG_TMP_DATA_ACT_AckGetTmpData = 2;
    static constexpr uint32_t MSG_TMP_DATA_ACT_ReqSetTmpData = 3;
    static constexpr uint32_t MSG_TMP_DATA_ACT_AckSetTmpData = 4;
    static constexpr uint32_t MSG_TMP_DATA_ACT_UpdataTmpData = 5;
    static constexpr uint32_t MSG_TMP_DATA_ACT_AckClientTmpData = 6;
};

// Request 5007: read (action 1) or write (action 3) a record the server keeps
// for the client. `nDataNum` values of `arrData` are sent; the caller sets it.
class UserTmpDataSendVo : public SendVo {
public:
    UserTmpDataSendVo() : SendVo(Protocol::USER_TMP_DATA) {}

    uint32_t sAction = 0;  // 16 bits on the wire
    uint32_t sResult = 0;  // 16 bits on the wire
    uint32_t nTmpDataID = 0;
    uint32_t nEndFlag = 0;
    uint32_t nDataNum = 0;
    std::vector<uint32_t> arrData;  // a flag counts 1 when set, 0 when not

protected:
    void fields(SendFields& out) const override {
        out.s("sAction", sAction).s("sResult", sResult).n("nTmpDataID", nTmpDataID).n("nEndFlag", nEndFlag);
        out.n("nDataNum", nDataNum).list32("arrData", arrData);
    }
};

// Writes request 5007: u16 action, u16 result, u32 record id, u32 end flag, u32 value count,
// then that many u32 values. A count beyond the values given is a misuse (std::invalid_argument).
class UserTmpDataSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

// Reply 5007: a record the server keeps for the client.
class UserTmpDataReceiveVo : public ReceiveVo {
public:
    UserTmpDataReceiveVo() : ReceiveVo(Protocol::USER_TMP_DATA) {}

    int32_t sAction = 0;
    int32_t sResult = 0;
    // 0: the record id is the first value of the list.
    int32_t nTmpDataID = 0;
    // 1 on the last frame of an answer.
    int32_t nEndFlag = 0;
    int32_t nDataNum = 0;
    std::vector<int32_t> arrData;

    // The whole body: the header, the id, the end flag, `nDataNum` and the values.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sAction", vo.sAction).s("sResult", vo.sResult).n("nTmpDataID", vo.nTmpDataID);
        f.n("nEndFlag", vo.nEndFlag).listI32("arrData", vo.arrData);
    }
};

// Reply 5007: a record the server keeps for the client, stored under its id
// in the player record (id 0: under the first value, taken off the list);
// the last frame of an answer tells IUserTmpData. An answer whose result
// refuses the request stores nothing and tells nobody. The tutorial's
// record, named by the header's id, resumes the tutorial at its stored step.
class UserTmpDataReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

    // The features' parts of a record, by the id the header names (the
    // tutorial's record 10001), run with the answer once its values are
    // stored (refusals included, which store nothing). A record named by its
    // first value runs none.
    ReplyHooks<const UserTmpDataReceiveVo&> recordHooks;
};

}  // namespace game
