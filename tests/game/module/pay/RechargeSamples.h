// Rows and offers of the recharge views for the tests and the gallery: two
// currencies, the pay, gift and item rows the cards name, and a shop of
// three tiers, two packs (one timed, with many items) and two goals.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/manager/PanelManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/GiftCfgVo.h"
#include "game/configs/database/vo/InternationalMoneyCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/PayCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/type/PayDirectStaticType.h"
#include "game/module/buy/view/BuyMediator.h"
#include "game/module/pay/data/PayDirectData.h"
#include "game/module/pay/view/BuySkin.h"
#include "game/platform/PlatformManager.h"
#include "game/utils/InternationalMoneyUtils.h"

namespace paytest {

inline constexpr uint32_t NO_END = game::PayDirectStaticType::PAY_DIRECT_LIMIT_NUM;
// Items of the offers: a seal, and gold of sub-type 2 (a resource).
inline constexpr uint32_t SEAL = 700027, GOLD_BAG = 700028;

inline void currency(game::MyStaticData& store, uint32_t id, uint32_t country, const char* symbol,
                     const char* ladder) {
    game::InternationalMoneyCfgVo row;
    row.id = id;
    row.country = country;
    row.SC = symbol;
    row.value = ladder;
    store.internationalMoney.add(id, row);
}

// Rows of the sample app's items (their pictures and names) stand for them.
inline void item(game::MyStaticData& store, uint32_t id, uint32_t subType, uint32_t icon) {
    game::ItemCfgVo row;
    row.id = id;
    row.name = "itemName" + std::to_string(icon);
    row.catalog = "item";
    row.icon = icon;
    row.subType = subType;
    store.item.add(id, row);
}

// The currencies (the yen row standard), pay rows 1 to 3 and 11 to 23, the alliance gift 1 and the two items.
inline void rechargeRows(game::MyStaticData& store) {
    currency(store, 1, 1, "￥", "6_19.99_30_68");
    currency(store, 2, 2, "$", "1_3_5_10");
    game::InternationalMoneyUtils::resetForTests();
    for (uint32_t id : {1u, 2u, 3u, 11u, 12u, 13u, 21u, 22u, 23u}) {
        game::PayCfgVo row;
        row.payId = id;
        row.name = "payName" + std::to_string(id);
        row.addinfo = "payAdd" + std::to_string(id);
        row.catalog = "pay";
        row.icon = id;
        store.pay.add(id, row);
    }
    game::GiftCfgVo gift;
    gift.id = 1;
    gift.name = "giftName1";
    gift.catalog = "gift";
    gift.icon = 1;
    store.gift.add(1, gift);
    item(store, SEAL, 1, 700057);
    item(store, GOLD_BAG, 2, 30001);
}

// A tier: id, price, gold, bonus, alliance gift row and count.
inline void tier(uint32_t id, uint32_t price, uint32_t gold, uint32_t bonus = 0, uint32_t gift = 1,
                 uint32_t gifts = 2) {
    auto vo = std::make_shared<game::PayDirectVo>();
    vo->idPay = id;
    vo->nPrice = price;
    vo->nVas = gold;
    vo->nAwardVas = bonus;
    vo->nAllianceGiftType = gift;
    vo->nGiftCount = gifts;
    game::PayDirectData::getInstance().updatePayId(vo);
}

// An offer started at `start`: a pack (price, gold) or a goal (recharged, target), with
// `items` entries alternating the seal and the gold.
inline std::shared_ptr<game::PayGiftReceiveVo> offer(uint32_t id, uint32_t data1, uint32_t data2,
                                                     uint32_t start, uint32_t end = NO_END,
                                                     size_t items = 2) {
    auto vo = std::make_shared<game::PayGiftReceiveVo>();
    vo->idData = id;
    vo->nMaxGetCount = 1;
    vo->nStartTime = start;
    vo->nEndTime = end;
    vo->nData1 = data1;
    vo->nData2 = data2;
    for (size_t i = 0; i < items; ++i) {
        auto entry = std::make_shared<game::PayGiftVo>();
        entry->idItemType = i % 2 ? GOLD_BAG : SEAL;
        entry->nData1 = i % 2 ? 5000 : 0;
        entry->nAmount = uint32_t(i + 2);
        vo->stItem.push_back(entry);
    }
    return vo;
}

// The sample shop at server time `now`, every list loaded.
inline void sampleOffers(int64_t now) {
    tier(1, 600, 60, 0, 1, 1);
    tier(2, 3000, 300, 30, 1, 2);
    tier(3, 6800, 1234567, 100, 1, 5);
    auto& offers = game::PayGiftData::getInstance();
    auto timed = offer(1, 600, 500, uint32_t(now - 10), uint32_t(now + 86400 + 3661), 7);
    timed->nData3 = 1;
    offers.updateGift(timed);
    auto endless = offer(2, 3000, 0, uint32_t(now - 10), NO_END, 2);
    endless->nData3 = 2;
    offers.updateGift(endless);
    offers.updateTotal(offer(31, 350, 1000, uint32_t(now - 10), uint32_t(now + 3600), 3));
    offers.updateTotal(offer(32, 1000, 1000, uint32_t(now - 10), NO_END, 2));
    game::PayDirectData::getInstance().initCheckBo = true;
    offers.initCheckGiftBo = true;
    offers.initCheckTotalBo = true;
}

// The sample shop's recharge window on tab `tab`, the app in the foreground.
inline void openSampleRecharge(game::MyStaticData& store, int64_t now, int tab);

// The recharge window as a gold button opens it, on tab `tab`.
inline void openRecharge(int tab) {
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      game::PanelClass::of<game::BuyMediator>());
    auto window = std::dynamic_pointer_cast<game::BuyMediator>(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::BuyMediator>()));
    if (window && window->skin() && tab > 0) window->skin()->tabs()->setSelectedIndex(tab);
}

inline void openSampleRecharge(game::MyStaticData& store, int64_t now, int tab) {
    rechargeRows(store);
    sampleOffers(now);
    game::PlatformManager::getInstance().setPlatformStateResume(true);
    openRecharge(tab);
}

}  // namespace paytest
