/*
 * Any change to the fields of 5129 is made in `TitleOperationSendVo`, which supplies this layout.
 */
#include "game/net/manager/send/TitleOperationSend.h"

#include "game/net/vo/send/TitleOperationSendVo.h"

namespace game {

TitleOperationSend::TitleOperationSend() : FieldsSend(TitleOperationSendVo().layout()) {}

}  // namespace game
