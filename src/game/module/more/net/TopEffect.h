#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/topEffect/TopEffectVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Request record of 5233 (`TOP_EFFECT`): the query of the leaders' special
// items (action 1), every other field 0.
class TopEffectSendVo : public ActionSendVo {
public:
    static constexpr uint32_t QUERY = 1;

    TopEffectSendVo();

    uint32_t nLeftTime = 0;
    uint32_t nState = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nNum = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5233: u16 action, u16 0, five u32; 24 bytes.
using TopEffectSend = FieldsSendOf<TopEffectSendVo>;

// Reply record of 5233.
class TopEffectReceiveVo : public ReceiveVo {
public:
    TopEffectReceiveVo() : ReceiveVo(Protocol::TOP_EFFECT) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nOpenTime = 0;
    uint32_t nState = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nNum = 0;
    std::vector<std::shared_ptr<TopEffectVo>> stInfo;

    // The body behind the action and result header; `nNum` is the list's size.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nOpenTime", vo.nOpenTime)
            .n("nState", vo.nState)
            .n("nParam1", vo.nParam1)
            .n("nParam2", vo.nParam2);
        f.list32("stInfo", vo.stInfo);
    }
};

// Reply reader of 5233, whatever its result: the record behind the header,
// each entry filed by item type; entries of earlier replies stay. The views
// are told once.
class TopEffectReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
