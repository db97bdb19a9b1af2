/*
 * Ties this request to the TITLE_OPERATION id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/TitleOperationSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

TitleOperationSendVo::TitleOperationSendVo() : ActionSendVo(Protocol::TITLE_OPERATION) {}

}  // namespace game
