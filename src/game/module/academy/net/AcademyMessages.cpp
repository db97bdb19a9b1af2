#include "game/module/academy/net/AcademyMessages.h"

#include "game/module/academy/net/TechInfo.h"
#include "game/module/academy/net/TechOperate.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

namespace {

// The research the tutorial has the player start.
constexpr uint32_t FIRST_RESEARCH = 10;

// The tutorial's research step: the first level of the first research done.
void researchDone(const TechItemVo& tech) {
    if (tech.id == FIRST_RESEARCH && tech.status == 0 && tech.level == 1)
        NoobManager::getInstance().finishStep(NoobData::stepName(NoobData::index));
}

}  // namespace

void registerAcademyMessages(MessageRegistry& registry) {
    registry.writer<TechInfoSend>(Protocol::TECH_INFO);
    registry.writer<TechOperateSend>(Protocol::TECH_OPERATE);
    registry.reader<TechInfoReceive>(Protocol::TECH_INFO);
    registry.reader<TechOperateReceive>(Protocol::TECH_OPERATE);
    registry.withReader<TechInfoReceive>(Protocol::TECH_INFO, [](TechInfoReceive& tech) {
        tech.entryHooks.add(TechInfoActionType::INFO_UPDATE, researchDone);
    });
}

}  // namespace game
