#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5096 (`SKILL_INFO`); its body's own fields come with its feature.
class SkillInfoSendVo : public ActionSendVo {
public:
    SkillInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using SkillInfoSend = FieldsSendOf<SkillInfoSendVo>;

// Reply reader of 5096 (`SKILL_INFO`): the action and result header, checked; the
// body is read by its feature.
class SkillInfoReceive : public HeaderReceive {
public:
    SkillInfoReceive();
};

}  // namespace game
