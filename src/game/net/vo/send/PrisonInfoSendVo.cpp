/*
 * Ties this request to the PRISON_INFO id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/PrisonInfoSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

PrisonInfoSendVo::PrisonInfoSendVo() : ActionSendVo(Protocol::PRISON_INFO) {}

}  // namespace game
