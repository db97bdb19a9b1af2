#include "game/module/information/view/InformationMediator.h"

#include "game/module/information/logic/InformationNetLogic.h"

namespace game {

void InformationMediator::setPlayerId(uint32_t id) {
    _playerId = id;
    InformationNetLogic::getAllianceStatisticsData(id);
}

}  // namespace game
