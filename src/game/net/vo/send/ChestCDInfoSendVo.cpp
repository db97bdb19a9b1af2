/*
 * Ties this request to the CD_CHEST id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/ChestCDInfoSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ChestCDInfoSendVo::ChestCDInfoSendVo() : ActionSendVo(Protocol::CD_CHEST) {}

}  // namespace game
