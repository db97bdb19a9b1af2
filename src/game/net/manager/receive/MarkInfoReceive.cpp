/*
 * Only the defaulted constructor lives here; it runs no extra code.
 */
#include "game/net/manager/receive/MarkInfoReceive.h"

namespace game {

MarkInfoReceive::MarkInfoReceive() = default;

}  // namespace game
