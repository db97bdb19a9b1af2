#pragma once

#include <cstdint>
#include <vector>

#include "game/net/core/Protocol.h"
#include "game/net/vo/SendVo.h"

namespace game {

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

}  // namespace game
