#pragma once

#include <cstdint>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of 5201.
class MapBuildDisappareActionType {
public:
    static constexpr uint32_t MAP_OBJ_DISAPPARE_ACTION_DISAPPARE = 1;
    static constexpr uint32_t MAP_OBJ_DISAPPARE_ACTION_TRANSAWAY = 2;
};

// Reply record of 5201 (`MAP_DISAPPARE`): a map object that left.
class MapDisappareReceiveVo : public ReceiveVo {
public:
    MapDisappareReceiveVo() : ReceiveVo(Protocol::MAP_DISAPPARE) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t sPosX = 0;
    uint32_t sPosY = 0;
    UInt64 i64MapDataID;

    // The body behind the action and result header (read by MapDisappareReceive, written by the
    // servers' stand-ins through FieldsWrite).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sPosX", vo.sPosX).s("sPosY", vo.sPosY).i64("i64MapDataID", vo.i64MapDataID);
    }
};

// Reply reader of 5201 (`MAP_DISAPPARE`). A result other than 0 is shown and
// ends the reading. A removal or teleport departure tells
// `ICountryBuildDisappare` first, while the store still holds the object,
// then marks it in the map store for deletion.
class MapDisappareReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
