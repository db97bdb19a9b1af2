#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"

#include "game/net/core/Protocol.h"

namespace game {

CheckPointWarReceiveVo::CheckPointWarReceiveVo() : ReceiveVo(Protocol::CHECKPOINT_WAR_INFO) {}

std::string CheckPointWarReceiveVo::key() const {
    return std::to_string(nPassType) + "&" + std::to_string(nFightTime);
}

}  // namespace game
