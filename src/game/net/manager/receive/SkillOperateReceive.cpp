/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/SkillOperateReceive.h"

namespace game {

SkillOperateReceive::SkillOperateReceive() = default;

}  // namespace game
