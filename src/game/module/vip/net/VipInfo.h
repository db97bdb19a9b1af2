#pragma once

#include <cstdint>

#include "game/data/vo/VipVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5021.
class VIPActionType {
public:
    // Ask for the VIP state; the reply carries it.
    static constexpr uint32_t REQUEST_VIP = 1;
};

// Request record of 5021 (`VIP_INFO`): the action and six values, 0 as sent.
class VIPSendVo : public ActionSendVo {
public:
    VIPSendVo();

    int32_t nParam1 = 0;
    int32_t nParam2 = 0;
    int32_t nParam3 = 0;
    int32_t nParam4 = 0;
    int32_t nParam5 = 0;
    int32_t nParam6 = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5021: u16 action, u16 0, six i32.
using VipInfoSend = FieldsSendOf<VIPSendVo>;

// Reply record of 5021: its action and result, and the six values of the VIP store's `VipVo`.
class VIPReceiveVo : public ReceiveVo {
public:
    VIPReceiveVo() : ReceiveVo(Protocol::VIP_INFO) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    VipVo vip;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        auto& vip = vo.vip;
        f.n("nParam1", vip.nParam1).n("nParam2", vip.nParam2).n("nParam3", vip.nParam3);
        f.n("nParam4", vip.nParam4).n("nParam5", vip.nParam5).n("nParam6", vip.nParam6);
    }
};

// Reply reader of 5021 (`VIP_INFO`), alike for every action. A result other
// than 0 is shown in the error dialog. Otherwise the six values of
// VIPReceiveVo (end time, experience, level, days in a row, the next day's
// experience, one more) go to the VIP store, which also gives the player record its VIP end time
// and experience; then the VIP views are told.
class VipInfoReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
