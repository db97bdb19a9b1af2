#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/core/Protocol.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of the item-effect message 5092.
class ItemAddEffectActionType {
public:
    // First frame of the list.
    static constexpr uint32_t ITEM_EFFECT_ACTION_LIST_BEGIN = 1;
    // A frame of list entries.
    static constexpr uint32_t ITEM_EFFECT_ACTION_LIST_DATA = 2;
    // Last frame of the list.
    static constexpr uint32_t ITEM_EFFECT_ACTION_LIST_END = 3;
    // Effects added or renewed.
    static constexpr uint32_t ITEM_EFFECT_ACTION_ADD = 4;
    // Effects ended.
    static constexpr uint32_t ITEM_EFFECT_ACTION_DEL = 5;
};

// Reply record of 5092 (`ITEM_ADD_EFFECT`): active item effects of the player.
class ItemAddEffectReceiveVo : public ReceiveVo {
public:
    struct Effect {
        uint32_t nItemType = 0;
        uint32_t nItemData1 = 0;
        uint32_t nItemData2 = 0;
        uint32_t nStartTime = 0;
        uint32_t nEndTime = 0;
        bool operator==(const Effect&) const = default;

        template <class Fields, class Vo>
        static void fields(Fields& f, Vo& vo) {
            f.n("nItemType", vo.nItemType).n("nItemData1", vo.nItemData1).n("nItemData2", vo.nItemData2);
            f.n("nStartTime", vo.nStartTime).n("nEndTime", vo.nEndTime);
        }
    };

    ItemAddEffectReceiveVo() : ReceiveVo(Protocol::ITEM_ADD_EFFECT) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t idUser = 0;
    uint32_t nCount = 0;
    std::vector<Effect> stItem;

    // The body behind the action and result header: `idUser`, `nCount` and the effects.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idUser", vo.idUser).list32("stItem", vo.stItem);
    }
};

// Reply 5092 (`ITEM_ADD_EFFECT`): the player's active item effects. A result
// other than 0 is shown as an error and ends the reading; then the body of
// ItemAddEffectReceiveVo. The list frames (begin, data,
// end) and the additions put their effects into the item-buff store, the
// removals take them out; every frame but the begin and data frames of a
// list then tells the buff views. The store is emptied only on logout.
class ItemAddEffectReceive : public HeaderReceive {
public:
    static ItemAddEffectReceiveVo decodeEffects(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
