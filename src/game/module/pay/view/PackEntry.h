#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/data/vo/pay/PayGiftReceiveVo.h"

namespace game {

// One item of a pack or a goal's rewards, as the rows that list them get it:
// the offer and the place of the item in its contents.
struct PackEntry {
    std::shared_ptr<const PayGiftReceiveVo> offer;
    size_t index = 0;

    // The item at that place, or null past the end.
    std::shared_ptr<const PayGiftVo> item() const;
    // Its item row, or null.
    std::shared_ptr<const ItemCfgVo> row() const;

    // An item's name as offers show it: a resource is followed by its amount.
    static std::string nameOf(const ItemCfgVo& row, const PayGiftVo& item);
};

}  // namespace game
