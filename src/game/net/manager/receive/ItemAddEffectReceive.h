#pragma once

#include <cstddef>

#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/receive/ItemAddEffectReceiveVo.h"

namespace game {

// Reply reader of 5092 (`ITEM_ADD_EFFECT`): a result other than 0 is shown as
// an error and ends the reading; then u32 `idUser`, u32 `nCount` and that
// many 20-byte effects, decoded into an `ItemAddEffectReceiveVo` for the
// item-buff store.
class ItemAddEffectReceive : public HeaderReceive {
public:
    static constexpr size_t EFFECT_SIZE = 20;

    static ItemAddEffectReceiveVo decodeEffects(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
