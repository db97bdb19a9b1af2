/*
 * Decodes one captor record by taking its fields from the reader in wire order.
 */
#include "game/common/CatchedInfoWire.h"

#include "game/net/core/WireReader.h"

namespace game {

GeneralsCatchedInfoVo CatchedInfoWire::read(WireReader& in) {
    GeneralsCatchedInfoVo vo;
    // The order and widths are the format: seven u32, two i16 and strings of 8 and 32 bytes make
    // the 72 of SIZE.
    vo.idCaptor = in.u32();
    vo.nServerGoup = in.u32();
    vo.sPosX = in.i16();
    vo.sPosY = in.i16();
    vo.nMoneyReward = in.u32();
    vo.nStartExcuteTime = in.u32();
    vo.nExcuteTime = in.u32();
    vo.nStartReleaseTime = in.u32();
    vo.nReleaseTime = in.u32();
    vo.szAllianceInitials = in.fixedStr(8);
    vo.szCaptorName = in.fixedStr(32);
    return vo;
}

}  // namespace game
