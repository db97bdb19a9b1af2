#include "game/module/academy/logic/AcademyLogic.h"

#include "game/data/datas/TechInfoData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ITechUpdate.h"
#include "game/module/academy/logic/AcademyNetLogic.h"

namespace game {

void AcademyLogic::getTechAllInfo() {
    if (TechInfoData::getInstance().hasData()) {
        updateInfo();
        return;
    }
    AcademyNetLogic::getTechInfo();
}

void AcademyLogic::updateInfo(uint32_t techId) {
    InterFaceManager::getInstance().update(&ITechUpdate::update, techId);
}

}  // namespace game
