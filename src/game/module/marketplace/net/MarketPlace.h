#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/alliancevo/MarketPlaceVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5106 (`ALLIANCE_MARKETPLACE`): the other members of the
// player's alliance. Its result and count always go as 0.
class MarketPlaceSendVo : public SendVo {
public:
    MarketPlaceSendVo();

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5106: u16 0, u16 0.
using MarketPlaceSend = FieldsSendOf<MarketPlaceSendVo>;

// Reply record of 5106: one frame of the member list.
class MarketPlaceReceiveVo : public ReceiveVo {
public:
    MarketPlaceReceiveVo() : ReceiveVo(Protocol::ALLIANCE_MARKETPLACE) {}

    uint32_t sResult = 0;
    uint32_t sCount = 0;
    std::vector<std::shared_ptr<MarketPlaceVo>> stInfo;

    // The whole body: the result, then the members, which a refusal lacks.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sResult", vo.sResult);
        members(f, vo);
    }
    template <class Fields, class Vo>
    static void members(Fields& f, Vo& vo) {
        f.s("sCount", vo.sCount).counted("stInfo", vo.stInfo, vo.sCount);
    }
};

// Reader of 5106: the record's result (0 whole, 2 more to come, 3 the last
// frame; 1 and above 3 are shown as an error), then its members. Each member
// is filed, the player's own city left out; a whole answer tells the pages.
class MarketPlaceReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
