/*
 * Overwrites a held record in place, so a pointer taken earlier from createVo shows the newer
 * settings too.
 */
#include "game/module/alliance/data/AllianceCreateInfoData.h"

namespace game {

void AllianceCreateInfoData::addCreateVo(const AllianceCreateInfoVo& vo) {
    if (!_createVo)
        _createVo = std::make_shared<AllianceCreateInfoVo>(vo);
    else
        *_createVo = vo;
}

}  // namespace game
