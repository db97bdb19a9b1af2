#include "game/module/information/net/UserProfileInfo.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/information/interfaces/IInformation.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

UserProfileInfoReceiveVo::UserProfileInfoReceiveVo() : ReceiveVo(Protocol::USER_MAIL_PROFILE) {}

std::string UserProfileInfoReceiveVo::getFullName() const {
    return idAlliance.value() > 0 ? "(" + szAllianceInitials + ")" + szName : szName;
}

UserProfileInfoReceiveVo UserProfileInfoReceive::decode(WireReader& in) {
    UserProfileInfoReceiveVo vo;
    vo.idTarget = in.u64Pair();
    vo.idAlliance = in.u64Pair();
    vo.i64Power = in.u64Pair();
    vo.i64KillNum = in.u64Pair();
    vo.i64Loyalty = in.u64Pair();
    vo.nVipLev = in.u32();
    vo.nVipEndTime = in.u32();
    vo.nRank = in.u32();
    vo.nFortressLev = in.u32();
    vo.nLookface = in.u32();
    vo.szAllianceInitials = in.fixedStr(8);
    vo.szName = in.fixedStr(32);
    vo.szSignature = in.fixedStr(64);
    return vo;
}

void UserProfileInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const UserProfileInfoReceiveVo info = decode(in);
    InterFaceManager::getInstance().update(&IInformation::updateInformation, info);
}

}  // namespace game
