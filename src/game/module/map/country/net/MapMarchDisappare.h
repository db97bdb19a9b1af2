#pragma once

#include <cstdint>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of 5209.
class MapMarchDisappareActionType {
public:
    // A march on the map is gone.
    static constexpr uint32_t MARCH_DISPPEAR_ACTION_DISPPEAR = 1;
    // One of the player's own marches has ended.
    static constexpr uint32_t MARCH_DISPPEAR_ACTION_DISPPEAR_OWNER = 2;
};

// Reply record of 5209 (`MAP_MARCH_DISAPPARE`).
class MapMarchDisappareReceiveVo : public ReceiveVo {
public:
    MapMarchDisappareReceiveVo() : ReceiveVo(Protocol::MAP_MARCH_DISAPPARE) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nParam = 0;
    UInt64 i64MarchID;

    // The body behind the action and result header (read by MapMarchDisappareReceive, written by the
    // servers' stand-ins through FieldsWrite).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nParam", vo.nParam).i64("i64MarchID", vo.i64MarchID);
    }
};

// Reply reader of 5209 (`MAP_MARCH_DISAPPARE`). A result other
// than 0 is shown and ends the reading. A march gone from the map is told
// (`ICountryMarchDisappare`) while the store still holds it, then dropped;
// an own march is dropped first, then told (`ICountryMarchOwnerDisappare`).
class MapMarchDisappareReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
