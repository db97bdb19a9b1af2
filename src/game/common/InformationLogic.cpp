#include "game/common/InformationLogic.h"

#include "game/common/VIPLogic.h"
#include "game/data/datas/IncrementData.h"

namespace game {

double InformationLogic::getTotalEffevtValue(uint32_t effect) {
    return VIPLogic::getInstance().getTotalEffevtValue2(effect) +
           IncrementData::getInstance().getTotalEffevtValue(effect);
}

}  // namespace game
