/*
 * Hands out one shared instance, built on the first call.
 */
#include "game/module/prison/logic/PrisonLogic.h"

namespace game {

PrisonLogic& PrisonLogic::getInstance() {
    static PrisonLogic instance;
    return instance;
}

}  // namespace game
