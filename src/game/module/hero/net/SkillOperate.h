#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5097 (`SKILL_OPERATE`); its body's own fields come with its feature.
class SkillOperateSendVo : public ActionSendVo {
public:
    SkillOperateSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using SkillOperateSend = FieldsSendOf<SkillOperateSendVo>;

// Reply reader of 5097 (`SKILL_OPERATE`): the action and result header, checked; the
// body is read by its feature.
class SkillOperateReceive : public HeaderReceive {
public:
    SkillOperateReceive();
};

}  // namespace game
