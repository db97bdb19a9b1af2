#pragma once

#include <cstdint>

#include "game/data/vo/ArmyInfoVo.h"

namespace game {

// Wounded troops or damaged wall units of one army type: `nNum` waiting, of
// which `nRecoverNum` are being healed or repaired.
class CureRepairInfoVo : public ArmyInfoVo {
public:
    CureRepairInfoVo() = default;
    CureRepairInfoVo(uint32_t idArmy, int32_t nNum, uint32_t nRecoverNum)
        : ArmyInfoVo(idArmy, nNum), nRecoverNum(nRecoverNum) {}

    uint32_t nRecoverNum = 0;

    // One entry as the hospital and wall replies carry it and the requests send it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idArmy", vo.idArmy).n("nNum", vo.nNum).n("nRecoverNum", vo.nRecoverNum);
    }
};

}  // namespace game
