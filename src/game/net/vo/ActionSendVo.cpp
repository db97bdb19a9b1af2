#include "game/net/vo/ActionSendVo.h"

namespace game {

void ActionSendVo::fields(SendFields& out) const {
    out.s("sAction", sAction).s("sResult", sResult);
}

}  // namespace game
