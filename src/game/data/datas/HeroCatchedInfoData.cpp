/*
 * Maintains one captivity record, created once and then overwritten, so a view keeping the pointer
 * sees later values.
 */
#include "game/data/datas/HeroCatchedInfoData.h"

namespace game {

void HeroCatchedInfoData::updataHeroCatchInfo(const GeneralsCatchedInfoVo& vo) {
    if (!_heroCatchVo) _heroCatchVo = std::make_shared<HeroCatchedInfoVo>();
    static_cast<GeneralsCatchedInfoVo&>(*_heroCatchVo) = vo;
}

void HeroCatchedInfoData::updateMoney(uint32_t value) {
    if (_heroCatchVo) _heroCatchVo->nMoneyReward = value;
}

}  // namespace game
