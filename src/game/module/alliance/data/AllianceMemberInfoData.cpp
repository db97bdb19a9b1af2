/*
 * Creates the record on the first reply and refills it in place afterwards, so pointers already
 * handed out follow along.
 */
#include "game/module/alliance/data/AllianceMemberInfoData.h"

namespace game {

void AllianceMemberInfoData::addMemberInfo(int32_t idData1, int32_t nData1, int32_t nData2) {
    if (!_allianceMemberVo) _allianceMemberVo = std::make_shared<AllianceMemberInfoVo>();
    // The cast wraps negatives: -1 is held as 4294967295.
    _allianceMemberVo->idData1 = static_cast<uint32_t>(idData1);
    _allianceMemberVo->nData1 = static_cast<uint32_t>(nData1);
    _allianceMemberVo->nData2 = static_cast<uint32_t>(nData2);
}

}  // namespace game
