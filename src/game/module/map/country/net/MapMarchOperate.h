#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// Request record of 5207 (`MAP_MARCH_OPERATE`): a march operation; the
// troops a march takes come with the march set-up.
class MapMarchOperateSendVo : public ActionSendVo {
public:
    MapMarchOperateSendVo();

    uint32_t sMarchType = 0;
    uint32_t sWithHero = 0;
    uint32_t idUser = 0;
    uint32_t nParam = 0;
    uint32_t nParam2 = 0;
    uint32_t nPosX = 0;
    uint32_t nPosY = 0;
    UInt64 idMarch;
    UInt64 i64Param;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5207: u16 action, u8 result 0, u8 troop count 0, two u16,
// five u32, U64Pair march, U64Pair parameter; 44 bytes.
using MapMarchOperateSend = FieldsSendOf<MapMarchOperateSendVo>;

// Reply reader of 5207 (`MAP_MARCH_OPERATE`): the action and result header, checked; the
// body is read by its feature.
class MapMarchOperateReceive : public HeaderReceive {
public:
    MapMarchOperateReceive();
};

}  // namespace game
