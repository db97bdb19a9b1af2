/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/TechOperateReceive.h"

namespace game {

TechOperateReceive::TechOperateReceive() = default;

}  // namespace game
