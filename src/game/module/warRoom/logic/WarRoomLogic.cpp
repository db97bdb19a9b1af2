#include "game/module/warRoom/logic/WarRoomLogic.h"

namespace game {

WarRoomLogic& WarRoomLogic::getInstance() {
    static WarRoomLogic instance;
    return instance;
}

}  // namespace game
