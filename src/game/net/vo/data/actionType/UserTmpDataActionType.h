#pragma once

#include <cstdint>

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

}  // namespace game
