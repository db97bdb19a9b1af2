// The shop and bag's own sample rows for panel tests and the gallery: items
// of every sub-type, a gift box with contents, the box 600017 whose contents
// a `systemComm` row names, gold-shop offers (one of bundle size 5), bag
// stacks (one hidden from the bag) and two gift packs with their "pay" rows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "game/configs/database/vo/InternationalMoneyCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/PayCfgVo.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/ItemVo.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/utils/InternationalMoneyUtils.h"
#include "peer/PeerRequest.h"
#include "peer/SampleWorld.h"
#include "runtime/codec/ByteArray.h"

namespace shopbagtest {

struct Item {
    uint32_t id;
    uint32_t subType;
    uint32_t usenow = 1;
    uint32_t allUse = 0;
    std::string boxItem = "0";
    uint32_t showpackage = 1;
};

// The ids of the sample app folder's items, so that the gallery shows their names.
inline constexpr uint32_t SPEED = 400001, SPECIAL = 30001, SPECIAL_B = 30002, WOOD = 210001, WAR = 410001;
inline constexpr uint32_t BOX = 500001, COMM_BOX = 600017, HIDDEN = 30003;
inline constexpr uint32_t COMM_BOX_DATA1 = 7;

inline void addItem(game::MyStaticData& store, const Item& item) {
    game::ItemCfgVo row;
    row.id = item.id;
    row.name = "itemName" + std::to_string(item.id);
    row.des = "itemDes" + std::to_string(item.id);
    row.catalog = "item";
    row.icon = item.id;
    row.subType = item.subType;
    row.usenow = item.usenow;
    row.allUse = item.allUse;
    row.boxItem = item.boxItem;
    row.showpackage = item.showpackage;
    store.item.add(row.id, row);
}

inline std::string addOffer(uint32_t itemType, uint32_t data1, uint32_t price, uint32_t bundle = 1,
                            uint32_t data2 = 0) {
    game::GoodsVo vo;
    vo.nItemType = itemType;
    vo.nItemData1 = data1;
    vo.nItemData2 = data2;
    vo.sBuyAmount = uint16_t(bundle);
    vo.sShopType = 1001;
    vo.nLeftAmount = 2000000000;
    vo.index = game::GoodsVo::makeIndex(vo.sShopType, itemType, data1, data2, bundle);
    vo.setPrice(price);
    game::ShopInfoData::getInstance().addGoodsVo(vo);
    return vo.index;
}

inline void addStack(uint32_t id, uint32_t itemType, uint32_t amount, uint32_t data1 = 0) {
    game::ItemVo vo;
    vo.id = game::UInt64(id, 0);
    vo.itemType = itemType;
    vo.nData1 = data1;
    vo.amount = amount;
    game::ItemInfoData::getInstance().addItemVo(vo);
}

inline void addPack(game::MyStaticData& store, uint32_t id, uint32_t start, uint32_t end, uint32_t order,
                    uint32_t bonus = 1234567) {
    game::PayCfgVo row;
    row.payId = id;
    row.name = "payName" + std::to_string(id);
    row.des = "payDes" + std::to_string(id);
    row.addinfo = "payAdd" + std::to_string(id);
    row.catalog = "pay";  // the sample app's pictures of packs 1 to 3
    row.icon = id;
    row.boxCatalog = "sale";
    row.boxIcon = id;
    row.multiply = 4;
    store.pay.add(id, row);
    auto pack = std::make_shared<game::PayGiftReceiveVo>();
    pack->idData = id;
    pack->nStartTime = start;
    pack->nEndTime = end;
    pack->nData1 = 9900;
    pack->nData2 = bonus;
    pack->nData3 = order;
    // Its contents: speed-ups and a resource stack of the sample's items.
    for (const auto& [itemType, data1, amount] : {std::tuple{SPEED, 0u, 3u}, std::tuple{WOOD, 500u, 2u}}) {
        auto entry = std::make_shared<game::PayGiftVo>();
        entry->idItemType = itemType;
        entry->nData1 = data1;
        entry->nAmount = amount;
        pack->stItem.push_back(entry);
    }
    game::PayGiftData::getInstance().updateGift(pack);
}

// The pack the sample world has on sale, filed by the client's reader from the frames the peer answers the
// pack query with (any pack filed before goes), with the sample's pay row of it.
inline void worldPack(game::MyStaticData& store, uint32_t nowSeconds) {
    game::PayCfgVo row;
    row.payId = 1;
    row.name = "payName1";
    row.des = "payDes1";
    row.addinfo = "payAdd1";
    row.catalog = "pay";
    row.icon = 1;
    row.boxCatalog = "pay";
    row.boxIcon = 1;
    row.multiply = 2;
    row.moneyNum = 60;
    store.pay.add(row.payId, row);
    // Its price in the sample's currencies.
    for (const auto& [id, symbol, ladder] :
         {std::tuple{1u, "￥", "6_30_68"}, std::tuple{2u, "$", "1_5_10"}}) {
        game::InternationalMoneyCfgVo money;
        money.id = money.country = id;
        money.SC = symbol;
        money.value = ladder;
        store.internationalMoney.add(id, money);
    }
    game::InternationalMoneyUtils::resetForTests();
    game::PayGiftData::getInstance().dataDispose();
    constexpr uint16_t PAY_GIFT = 5118, QUERY = 1, QUERY_END = 11, MORE = 2, LAST = 3;
    for (const std::vector<uint8_t>& frame :
         {testpeer::PeerOffers::offerFrame(QUERY, MORE, testpeer::SampleWorld::samplePack(nowSeconds)),
          testpeer::PeerOffers::offerFrame(QUERY, LAST, {}),
          testpeer::PeerRequest::reply(PAY_GIFT, QUERY_END, 0).bytes()}) {
        // The client reads a frame from its protocol on, its length taken off by the connection.
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
}

// Everything above; the gold shop offers two special items, a resource, a
// speed-up (also as a bundle of 5), a war item, the gift box and box 600017.
inline void fill(game::MyStaticData& store) {
    for (const Item& item :
         {Item{SPEED, 3, 1, 1}, Item{SPECIAL, 1}, Item{SPECIAL_B, 1, 0}, Item{WOOD, 2}, Item{WAR, 4},
          Item{BOX, 5, 1, 0, std::to_string(SPEED) + "_2&" + std::to_string(WOOD) + "_3_2"},
          Item{COMM_BOX, 5}, Item{HIDDEN, 1, 1, 0, "0", 0}})
        addItem(store, item);
    game::SystemCommCfgVo comm;
    comm.id = 100 + COMM_BOX_DATA1;
    comm.param = std::to_string(WAR) + "_1&" + std::to_string(SPECIAL) + "_5";
    store.systemComm.add(comm.id, comm);
    addOffer(SPECIAL_B, 0, 30);
    addOffer(SPECIAL, 0, 20);
    addOffer(WOOD, 500, 35);
    addOffer(SPEED, 0, 50);
    addOffer(SPEED, 0, 200, 5);
    addOffer(WAR, 0, 80);
    addOffer(BOX, 0, 120);
    addOffer(COMM_BOX, COMM_BOX_DATA1, 150);
    addStack(11, SPEED, 5);
    addStack(12, BOX, 1);
    addStack(13, HIDDEN, 3);
    addStack(14, SPECIAL, 1);
}

}  // namespace shopbagtest
