// Records of small readable numbers that several row tables put in the stores.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"
#include "game/configs/database/vo/GiftCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/support/ShopRecords.h"

namespace rowcontract {

// The name and about keys the bench's name table reads.
inline constexpr const char* NAME = "rowName";
inline constexpr const char* ABOUT = "rowDes";

// A row of the "item" table with the bench's name and about, usable at once.
inline game::ItemCfgVo& item(game::MyStaticData& config, uint32_t id, uint32_t subType = 0) {
    game::ItemCfgVo& row = featuretest::itemRow(config, id, NAME, ABOUT, subType);
    row.usenow = 1;
    return row;
}

// A row of the "gift" table with the bench's name.
inline void giftRow(game::MyStaticData& config, uint32_t id) {
    game::GiftCfgVo gift;
    gift.id = id;
    gift.name = NAME;
    gift.catalog = "gift";
    gift.icon = id;
    config.gift.add(gift.id, gift);
}

// An offer of the shop: `left` in stock (unlimited by default).
inline std::shared_ptr<game::GoodsVo> goods(uint32_t shopType, uint32_t itemType, uint32_t price,
                                            uint32_t left = game::GoodsVo::UNLIMITED,
                                            uint32_t buyAmount = 1) {
    return featuretest::offer(shopType, itemType, price, left, 0, buyAmount);
}

// A row of class `Row` made by the list's own step.
template <typename Row, typename... Args>
rt::DisplayObjectPtr row(Args&&... args) {
    return std::make_shared<Row>(std::forward<Args>(args)...);
}

}  // namespace rowcontract
