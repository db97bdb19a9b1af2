/*
 * Gives `FieldsSend` the layout of a default `NewPlayerCardSendVo` for request 5010.
 */
#include "game/net/manager/send/NewPlayerCardSend.h"

#include "game/net/vo/send/NewPlayerCardSendVo.h"

namespace game {

NewPlayerCardSend::NewPlayerCardSend() : FieldsSend(NewPlayerCardSendVo().layout()) {}

}  // namespace game
