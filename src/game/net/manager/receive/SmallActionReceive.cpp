/*
 * Takes the action and result already read from the header, and decodes the counted parameter list
 * only when the result is 0.
 */
#include "game/net/manager/receive/SmallActionReceive.h"

#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

SmallActionReceiveVo SmallActionReceive::decodeAction(uint16_t action, uint16_t result, WireReader& in) {
    SmallActionReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    // The 4 is the wire size of one u32 value, so a count of 3 stands for 12 bytes.
    vo.nParamNumber = in.countU32(4);
    vo.nParam.reserve(vo.nParamNumber);  // bounded by the bytes left
    for (uint32_t i = 0; i < vo.nParamNumber; ++i) vo.nParam.push_back(in.u32());
    return vo;
}

void SmallActionReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::SMALL_ACTION, result, true);
        return;
    }
    decodeAction(action, result, in);
}

}  // namespace game
