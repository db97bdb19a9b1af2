#include "game/module/city/net/GameTips.h"

#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

GameTipsSendVo::GameTipsSendVo() : ActionSendVo(Protocol::GAME_TIPS) {}

GameTipsReceiveVo::GameTipsReceiveVo() : ReceiveVo(Protocol::GAME_TIPS) {}

GameTipsReceiveVo GameTipsReceive::decodeTips(uint16_t action, uint16_t result, WireReader& in) {
    GameTipsReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    uint32_t count = in.countU32(TIP_SIZE);
    vo.tips.reserve(count);  // bounded by the bytes left
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t kind = in.u16();
        vo.tips.push_back({kind, in.u16()});
    }
    return vo;
}

void GameTipsReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::GAME_TIPS, result, true);
        return;
    }
    decodeTips(action, result, in);
}

}  // namespace game
