#include "game/module/task/net/TaskCom.h"

namespace game {

TaskComReceive::TaskComReceive() = default;

}  // namespace game
