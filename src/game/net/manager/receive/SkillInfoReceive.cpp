/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/SkillInfoReceive.h"

namespace game {

SkillInfoReceive::SkillInfoReceive() = default;

}  // namespace game
