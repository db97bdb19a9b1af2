// Item rows and shop offers as the feature tests put them in the stores.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/vo/GoodsVo.h"

namespace featuretest {

// A row of the "item" table, its picture under "item/" by its id; the stored row, for a test to adjust.
inline game::ItemCfgVo& itemRow(game::MyStaticData& config, uint32_t id, const std::string& name,
                                const std::string& about, uint32_t subType = 0) {
    game::ItemCfgVo row;
    row.id = id;
    row.name = name;
    row.des = about;
    row.catalog = "item";
    row.icon = id;
    row.subType = subType;
    config.item.add(row.id, row);
    return const_cast<game::ItemCfgVo&>(*config.item.get(row.id));
}

// An offer of a shop, put in the shop store: `left` in stock (unlimited by default), `bundle` items a
// purchase.
inline std::shared_ptr<game::GoodsVo> offer(uint32_t shop, uint32_t itemType, uint32_t price,
                                            uint32_t left = game::GoodsVo::UNLIMITED, uint32_t data1 = 0,
                                            uint32_t bundle = 1) {
    game::GoodsVo vo;
    vo.sShopType = shop;
    vo.nItemType = itemType;
    vo.nItemData1 = data1;
    vo.sBuyAmount = bundle;
    vo.nLeftAmount = left;
    vo.index = game::GoodsVo::makeIndex(shop, itemType, data1, 0, bundle);
    vo.setPrice(price);
    game::ShopInfoData::getInstance().addGoodsVo(vo);
    return game::ShopInfoData::getInstance().getGoodsVoByIndex(vo.index);
}

}  // namespace featuretest
