/*
 * Writes the VIP request and takes in its reply. A good reply is stored in VIPData before the IVip
 * views are told, so that they find the new values there.
 */
#include "game/module/vip/net/VipInfo.h"

#include "game/data/datas/VIPData.h"
#include "game/data/vo/VipVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IVip.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

VIPSendVo::VIPSendVo() : ActionSendVo(Protocol::VIP_INFO) {}

void VIPSendVo::fields(SendFields& out) const {
    // The base's fields come first, and the six parameters follow them.
    ActionSendVo::fields(out);
    out.n("nParam1", nParam1).n("nParam2", nParam2).n("nParam3", nParam3);
    out.n("nParam4", nParam4).n("nParam5", nParam5).n("nParam6", nParam6);
}

void VipInfoReceive::body(uint16_t, uint16_t result, WireReader& in) {
    if (result != 0) {
        // A refused request leaves the store as it was.
        showResultError(Protocol::VIP_INFO, result, true);
        return;
    }
    VIPData::getInstance().addVipvo(FieldsRead::record<VIPReceiveVo>(in).vip);
    InterFaceManager::getInstance().update(&IVip::update);
}

}  // namespace game
