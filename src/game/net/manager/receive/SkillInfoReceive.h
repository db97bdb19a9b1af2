#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5096 (`SKILL_INFO`): the action and result header, checked; the
// body is read by its feature.
class SkillInfoReceive : public HeaderReceive {
public:
    SkillInfoReceive();
};

}  // namespace game
