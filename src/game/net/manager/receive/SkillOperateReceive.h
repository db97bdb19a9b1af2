#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5097 (`SKILL_OPERATE`): the action and result header, checked; the
// body is read by its feature.
class SkillOperateReceive : public HeaderReceive {
public:
    SkillOperateReceive();
};

}  // namespace game
