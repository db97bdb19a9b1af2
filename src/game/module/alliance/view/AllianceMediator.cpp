#include "game/module/alliance/view/AllianceMediator.h"

#include "game/data/CityData.h"
#include "game/data/datas/MarkInfoLogic.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceJoinAward.h"

namespace game {

void AllianceMediator::initialize() {
    TitledFrameMediator::initialize();
    const bool alone = CityData::player && CityData::player->allianceId == 0;
    if (alone && !MarkInfoLogic::getStance().isEffective())
        InterFaceManager::getInstance().update(&IAllianceJoinAward::showJoinBenefits);
}

}  // namespace game
