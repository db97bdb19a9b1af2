#pragma once

#include <cstddef>

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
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

// Reader of 5106: u16 result (0 whole, 2 more to come, 3 the last frame;
// 1 and above 3 are shown as an error), then u16 count and 48-byte members
// (u32 id, four u16 portrait, rank and position, u32 server group, a 32-byte
// name). Each member is filed, the player's own city left out; a whole
// answer tells the pages.
class MarketPlaceReceive : public ReceiveAction {
public:
    static constexpr size_t ENTRY_SIZE = 48;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
