#pragma once

#include <cstdint>

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of message 5097.
class SkillOperateActionType {
public:
    // Raises the skill `sData1` by one level.
    static constexpr uint32_t LEV_UP = 1;
    // Resets the hero tree, or the monster tree.
    static constexpr uint32_t RESET_COMMON = 2;
    static constexpr uint32_t RESET_MONSTER = 3;
};

// Request record of 5097 (`SKILL_OPERATE`): the action, 0 and two values (12 bytes).
class SkillOperateSendVo : public ActionSendVo {
public:
    SkillOperateSendVo();

    uint32_t sData1 = 0;  // the skill of a level-up
    uint32_t sData2 = 0;

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using SkillOperateSend = FieldsSendOf<SkillOperateSendVo>;

// Reply reader of 5097 (`SKILL_OPERATE`), into a `SkillOperateVo`. A result
// other than 0 is shown as an error and changes nothing. A level-up sets the
// skill `sData1` to the level `sData2`; a reset forgets the learned skills of
// its tree and toasts it; both tell `ISkilltree`.
class SkillOperateReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
