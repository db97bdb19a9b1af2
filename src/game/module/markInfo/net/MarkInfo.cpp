#include "game/module/markInfo/net/MarkInfo.h"

namespace game {

MarkInfoReceive::MarkInfoReceive() = default;

}  // namespace game
