/*
 * The 5139 layout comes from `GeneralsListSendVo`, separate from the record behind 5138.
 */
#include "game/net/manager/send/GeneralsListSend.h"

#include "game/net/vo/send/GeneralsListSendVo.h"

namespace game {

GeneralsListSend::GeneralsListSend() : FieldsSend(GeneralsListSendVo().layout()) {}

}  // namespace game
