#include "game/module/academy/net/AcademyMessages.h"

#include "game/module/academy/net/TechInfo.h"
#include "game/module/academy/net/TechOperate.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerAcademyMessages(MessageRegistry& registry) {
    registry.writer<TechInfoSend>(Protocol::TECH_INFO);
    registry.writer<TechOperateSend>(Protocol::TECH_OPERATE);
    registry.reader<TechInfoReceive>(Protocol::TECH_INFO);
    registry.reader<TechOperateReceive>(Protocol::TECH_OPERATE);
}

}  // namespace game
