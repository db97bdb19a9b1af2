#pragma once

#include <cstdint>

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

}  // namespace game
