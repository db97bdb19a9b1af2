// The recharge window over the sample UI pack: the city panels' fixture with
// a currency table, tier, pack and gift rows, the sample language table, a
// desktop adapter whose payments are kept, and the window opened by the bus
// as the gold buttons open it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../city/panel/CityPanelFixture.h"
#include "game/configs/database/vo/GiftCfgVo.h"
#include "game/configs/database/vo/InternationalMoneyCfgVo.h"
#include "game/configs/database/vo/PayCfgVo.h"
#include "game/core/PanelClass.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/type/PayDirectStaticType.h"
#include "game/module/buy/view/BuyMediator.h"
#include "game/module/pay/data/PayDirectData.h"
#include "game/platform/Platform.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/sdk/PaymentRecorder.h"
#include "game/utils/InternationalMoneyUtils.h"

namespace paytest {

inline constexpr uint32_t NO_END = game::PayDirectStaticType::PAY_DIRECT_LIMIT_NUM;
// Items of the offers: a seal, and gold of sub-type 2 (a resource).
inline constexpr uint32_t SEAL = 700027, GOLD_BAG = 700028;

class RechargeFixture : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        engine::GameConfig::MONEY_FLAG = 1;
        currency(1, 1, "￥", "6_19.99_30_68");
        currency(2, 2, "$", "1_3_5_10");
        game::InternationalMoneyUtils::resetForTests();
        for (uint32_t id : {11u, 12u, 13u, 21u, 22u, 23u}) payRow(id);
        game::GiftCfgVo gift;
        gift.id = 1;
        gift.name = "giftName1";
        gift.catalog = "gift";
        gift.icon = 1;
        store->gift.add(1, gift);
        item(SEAL, 1);
        item(GOLD_BAG, 2);
        game::PlatformManager::resetForTests(std::make_shared<game::Platform>());
        game::PlatformManager::getInstance().setPlatformStateResume(true);
        game::PaymentRecorder::clear();
        _back = engine::Pools::eventDispatcher->addEventListener(game::EventType::PAY_MONEY_BACK,
                                                                 [this](rt::Event&) { ++moneyBack; });
    }
    void TearDown() override {
        _back.reset();
        game::PaymentRecorder::clear();
        game::PlatformManager::resetForTests();
        game::InternationalMoneyUtils::resetForTests();
        engine::GameConfig::MONEY_FLAG = 1;
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }
    std::string namesXml() const override {
        return "<names><payName11>Pouch</payName11><payName21>Starter pack</payName21>"
               "<payAdd21>Once only</payAdd21><payName22>Big pack</payName22><payName23>Later pack</payName23>"
               "<giftName1>Alliance chest</giftName1><itemName700027>Seal</itemName700027>"
               "<itemName700028>Gold</itemName700028></names>";
    }
    void currency(uint32_t id, uint32_t country, const char* symbol, const char* ladder) {
        game::InternationalMoneyCfgVo row;
        row.id = id;
        row.country = country;
        row.SC = symbol;
        row.value = ladder;
        store->internationalMoney.add(id, row);
    }
    void payRow(uint32_t id) {
        game::PayCfgVo row;
        row.payId = id;
        row.name = "payName" + std::to_string(id);
        row.addinfo = "payAdd" + std::to_string(id);
        row.catalog = "item";
        row.icon = 998;
        store->pay.add(id, row);
    }
    void item(uint32_t id, uint32_t subType) {
        game::ItemCfgVo row;
        row.id = id;
        row.name = "itemName" + std::to_string(id);
        row.catalog = "item";
        row.icon = 1;
        row.subType = subType;
        store->item.add(id, row);
    }
    // A tier: id, price, gold, bonus, alliance gift row and count.
    static void tier(uint32_t id, uint32_t price, uint32_t gold, uint32_t bonus = 0, uint32_t gift = 1,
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
    // An offer: a pack (price, gold, place) or a goal (recharged, target).
    static std::shared_ptr<game::PayGiftReceiveVo> offer(uint32_t id, uint32_t data1, uint32_t data2,
                                                         uint32_t end = NO_END, size_t items = 2) {
        auto vo = std::make_shared<game::PayGiftReceiveVo>();
        vo->idData = id;
        vo->nMaxGetCount = 1;
        vo->nStartTime = uint32_t(citypanel::kNow - 10);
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
    std::shared_ptr<game::BuyMediator> openWindow() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::BuyMediator>());
        frame();
        return openPanel<game::BuyMediator>();
    }

    int moneyBack = 0;

private:
    rt::ScopedListener _back;
};

}  // namespace paytest
