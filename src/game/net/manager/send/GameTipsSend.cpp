/*
 * Binds the 5125 writer to the layout of `GameTipsSendVo` when it is constructed.
 */
#include "game/net/manager/send/GameTipsSend.h"

#include "game/net/vo/send/GameTipsSendVo.h"

namespace game {

GameTipsSend::GameTipsSend() : FieldsSend(GameTipsSendVo().layout()) {}

}  // namespace game
