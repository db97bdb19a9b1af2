/*
 * Totals an effect as its VIP value plus its IncrementData value, with nothing cached here between
 * the calls.
 */
#include "game/module/information/logic/InformationLogic.h"

#include "game/data/datas/IncrementData.h"
#include "game/module/vip/logic/VIPLogic.h"

namespace game {

double InformationLogic::getTotalEffevtValue(uint32_t effect) {
    return VIPLogic::getInstance().getTotalEffevtValue2(effect) +
           IncrementData::getInstance().getTotalEffevtValue(effect);
}

}  // namespace game
