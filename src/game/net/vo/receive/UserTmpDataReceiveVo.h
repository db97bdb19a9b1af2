#pragma once

#include <cstdint>
#include <vector>

#include "game/net/core/Protocol.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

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
};

}  // namespace game
