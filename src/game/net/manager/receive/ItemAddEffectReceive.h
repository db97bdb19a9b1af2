#pragma once

#include <cstddef>
#include <cstdint>

#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/receive/ItemAddEffectReceiveVo.h"

namespace game {

// Reply 5092 (`ITEM_ADD_EFFECT`): the player's active item effects. A result
// other than 0 is shown as an error and ends the reading; then u32 `idUser`,
// u32 `nCount` and that many 20-byte effects. The list frames (begin, data,
// end) and the additions put their effects into the item-buff store, the
// removals take them out; every frame but the begin and data frames of a
// list then tells the buff views. The store is emptied only on logout.
class ItemAddEffectReceive : public HeaderReceive {
public:
    static constexpr size_t EFFECT_SIZE = 20;

    static ItemAddEffectReceiveVo decodeEffects(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
