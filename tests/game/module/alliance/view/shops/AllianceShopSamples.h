// The alliance gift and shop pages' samples for the gallery: the sample's
// gift row and items, gifts in every state, the goods of both shops with
// wishes, and both records, filed as the replies file them; and the hub
// frame the pages are shown in.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/ViewBaseSkin.h"
#include "game/configs/database/vo/GiftCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/alliance/data/AllianceGiftInfoData.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/net/AllianceGift.h"

namespace allianceshopsamples {

// The sample items the shops sell, with their sub-types.
inline void rows(game::MyStaticData& store) {
    // Filed under id 1 because gifts() gives its three gifts nGiftData1 = 1. If this id changes,
    // that value has to change with it.
    game::GiftCfgVo chest;
    chest.id = 1;
    chest.name = "giftName1";
    chest.catalog = "gift";
    chest.icon = 1;
    store.gift.add(chest.id, chest);
    struct Item {
        uint32_t id, subType;
    };
    // Every item that goods(), gifts() and records() file has its row here, so an item added to
    // one of those needs an entry in this list too. The sub-types run from 1 to 5; the two items
    // of sub-type 5 are not on sale in goods().
    for (const Item& i :
         {Item{30001, 1}, Item{30002, 1}, Item{30003, 1}, Item{210001, 2}, Item{400001, 3}, Item{400002, 3},
          Item{410001, 4}, Item{600101, 4}, Item{600017, 5}, Item{500001, 5}}) {
        game::ItemCfgVo row;
        row.id = i.id;
        row.name = "itemName" + std::to_string(i.id);
        row.catalog = "item";
        row.icon = i.id;
        row.subType = i.subType;
        store.item.add(row.id, row);
    }
}

// The index is built from the same shop, item and data1 that fill the fields, so those must stay
// in step. Two offers of one item in one shop need a different data1 to get different arguments
// for makeIndex.
inline void addGoods(uint32_t shop, uint32_t itemType, uint32_t price, uint32_t left, uint32_t data1 = 0) {
    game::GoodsVo vo;
    vo.sShopType = shop;
    vo.nItemType = itemType;
    vo.nItemData1 = data1;
    vo.sBuyAmount = 1;
    vo.nLeftAmount = left;
    vo.index = game::GoodsVo::makeIndex(shop, itemType, data1, 0, 1);
    vo.setPrice(price);
    game::ShopInfoData::getInstance().addGoodsVo(vo);
}

// An unopened gift (a day and two hours left), an opened one with two awards, an expired one.
inline game::AllianceGiftReceiveVo gifts(uint32_t nowSeconds) {
    // Emptied first, so a second call leaves the three gifts below and nothing from an earlier
    // sample.
    auto& store = game::AllianceGiftInfoData::getInstance();
    store.clearAll();
    struct Gift {
        int32_t id;
        uint32_t state, expires, item, count, item2, exp;
    };
    // Expiry is an absolute time in seconds: the unopened gift gets now + 93600, which is one day
    // and two hours. The opened and the expired gift carry 0, as their state already tells them
    // apart.
    for (const Gift& g : {Gift{501, 0, nowSeconds + 86400 + 7200, 0, 0, 0, 0},
                          Gift{502, 1, 0, 210001, 2, 30001, 20}, Gift{503, 2, 0, 30002, 1, 0, 0}}) {
        // Each gift gets an object of its own, since the store is handed a shared pointer and a
        // reused object could change a gift filed earlier.
        auto vo = std::make_shared<game::AllianceGiftInfoVo>();
        vo->idGift = g.id;
        vo->sState = g.state;
        vo->nGiftData1 = 1;
        vo->nExpiredTime = g.expires;
        vo->nAwardType1Data1 = g.item;
        vo->nAwardType1Data2 = g.count;
        // Gift 502 is the one with item 210001, so it alone gets the 1000; gift 503 with item
        // 30002 gets 0.
        vo->nAwardType1Data3 = g.item == 210001 ? 1000 : 0;
        vo->nAwardType2Data1 = g.item2;
        // A gift without a second item gets a second count of 0 as well. Gift 502 ends up with 2
        // of item 210001 and 2 of item 30001.
        vo->nAwardType2Data2 = g.item2 ? 2 : 0;
        vo->nAwardGiftExp = g.exp;
        store.updateInfo(vo);
    }
    // The reply is not filed in the store; the caller receives it and has to pass it on itself.
    game::AllianceGiftReceiveVo reply;
    reply.nData1 = 2;
    reply.nData2 = 120;
    reply.nData3 = 300;
    return reply;
}

// The loyalty shop's unlimited and limited goods (one sold out), the honor shop with wishes.
inline void goods(const std::string& ownName) {
    auto& shops = game::ShopInfoData::getInstance();
    // Both shops are refilled from empty, so goods filed by an earlier sample do not mix with
    // these.
    shops.dispose();
    const uint32_t U = game::GoodsVo::UNLIMITED;
    addGoods(1003, 30001, 100, U);
    // The last argument is data1, which goes into the index as well as the item data.
    addGoods(1003, 210001, 40, U, 30);
    // A left amount other than UNLIMITED makes an offer limited: 20 can still be bought here, and
    // 0 on the next line is the sold-out case.
    addGoods(1003, 400001, 100, 20);
    addGoods(1003, 410001, 60, 0);
    addGoods(1002, 30002, 70, U);
    addGoods(1002, 30003, 90, U);
    addGoods(1002, 400002, 90, U);
    addGoods(1002, 600101, 300, U);
    auto& wishes = game::AllianceItemInfoData::getInstance();
    wishes.clear();
    // Item 30002 is wished for by another member and by the player, 30003 by another member alone,
    // and 400002 and 600101 by nobody. The names are wrapped in std::string because the elements
    // of a braced list must all deduce to one pair type; a bare literal beside ownName would not
    // compile.
    for (const auto& [item, signer] : {std::pair{30002u, std::string("Brenna")}, std::pair{30002u, ownName},
                                       std::pair{30003u, std::string("Dalla")}}) {
        auto line = std::make_shared<game::AllianceItemSignVo>();
        line->idItemType = item;
        line->nConfigCount = 1;
        line->szSignerName = signer;
        wishes.update(line);
    }
}

inline void records(uint32_t nowSeconds) {
    auto& store = game::AllianceItemInfoData::getInstance();
    // The two record lists are filled side by side, one line in each per member, so both are
    // emptied together.
    store.clearRecord();
    store.clearBoughtRecord();
    struct Line {
        uint32_t key, paid, gained, item, time;
        const char* name;
    };
    // The times lie two hours, one minute and one day back. They are unsigned, so nowSeconds must
    // be at least 86400 or the last one wraps to a huge value.
    for (const Line& l : {Line{8002, 400, 120, 30001, nowSeconds - 7200, "Brenna"},
                          Line{8003, 90, 30, 400001, nowSeconds - 60, "Corwin"},
                          Line{8004, 150, 60, 30002, nowSeconds - 86400, "Dalla"}}) {
        auto cost = std::make_shared<game::AllianceItemSignVo>();
        // In the cost record this field holds a key that differs per member (8002 to 8004), while
        // the bought record below puts the item id in the same field.
        cost->idItemType = l.key;
        cost->nItemData1 = l.paid;
        cost->nItemData2 = l.gained;
        cost->szSignerName = l.name;
        store.updateRecord(cost);
        // Copies the object, not the pointer: the copy keeps the name and both amounts, and
        // setting its item and time leaves the cost record just filed unchanged.
        auto bought = std::make_shared<game::AllianceItemSignVo>(*cost);
        bought->idItemType = l.item;
        bought->nTime = l.time;
        store.updateBoughtRecord(bought);
    }
}

}  // namespace allianceshopsamples
