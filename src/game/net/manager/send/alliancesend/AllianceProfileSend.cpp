/*
 * Passes the layout of a temporary, default-built AllianceProfileSendVo to the base writer.
 */
#include "game/net/manager/send/alliancesend/AllianceProfileSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceProfileSendVo.h"

namespace game {

AllianceProfileSend::AllianceProfileSend() : FieldsSend(AllianceProfileSendVo().layout()) {}

}  // namespace game
