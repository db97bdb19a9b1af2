#include "game/common/PrisonLogic.h"

#include "game/data/datas/PrisonInfoData.h"

namespace game {

PrisonLogic& PrisonLogic::getInstance() {
    static PrisonLogic instance;
    return instance;
}

bool PrisonLogic::checkPrison() const {
    return !PrisonInfoData::getInstance().prisonList().empty();
}

}  // namespace game
