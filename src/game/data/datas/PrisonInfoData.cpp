/*
 * Drops a prisoner in STATE_GONE before the keyed list is touched.
 */
#include "game/data/datas/PrisonInfoData.h"

namespace game {

void PrisonInfoData::updateAddPrison(const Prisoner& vo) {
    if (vo->sState == PrisonerDataVo::STATE_GONE) return;
    _prison.put(vo->i64PrisonerID.toString(), vo);
}

}  // namespace game
