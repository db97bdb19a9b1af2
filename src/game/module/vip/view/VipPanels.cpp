/*
 * Hands VIPLogic the function that opens the level-up view, as a plain function pointer.
 */
#include "game/module/vip/view/VipPanels.h"

#include "game/data/VIPLogic.h"
#include "game/module/vip/view/VIPHintSuspender.h"

namespace game {

void VipPanels::registerPanels() {
    VIPLogic::getInstance().setLevelUpView(&VIPHintSuspender::open);
}

}  // namespace game
