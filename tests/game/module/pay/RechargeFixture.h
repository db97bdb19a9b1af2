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
#include "RechargeSamples.h"
#include "game/common/PanelClass.h"
#include "game/configs/database/vo/GiftCfgVo.h"
#include "game/configs/database/vo/InternationalMoneyCfgVo.h"
#include "game/configs/database/vo/PayCfgVo.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/type/PayDirectStaticType.h"
#include "game/module/buy/view/BuyMediator.h"
#include "game/module/pay/data/PayDirectData.h"
#include "game/net/session/PusherConfig.h"
#include "game/platform/Platform.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/sdk/PaymentRecorder.h"
#include "game/utils/InternationalMoneyUtils.h"

namespace paytest {

// Layers the recharge window's needs over the city panels' fixture: set-up fills the store and
// installs a recording platform, and tear-down puts the shared settings back. Derived tests add
// offers with offer() and open the window with openWindow().
class RechargeFixture : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the base does not end this method by itself, so it must return before using
        // the store.
        if (IsSkipped()) return;
        game::PanelClass::enroll<game::BuyMediator>();  // as the client does at start-up
        // Selects the currency by its row id; prices are then shown from that row.
        engine::GameConfig::MONEY_FLAG = 1;
        rechargeRows(*store);
        game::PlatformManager::resetForTests(std::make_shared<game::Platform>());
        game::PlatformManager::getInstance().setPlatformStateResume(true);
        game::PaymentRecorder::clear();
        // Counts the events for the tests. The handle has to be kept, because the listener lasts
        // only as long as it does.
        _back = engine::Pools::eventDispatcher->addEventListener(game::EventType::PAY_MONEY_BACK,
                                                                 [this](rt::Event&) { ++moneyBack; });
    }
    void TearDown() override {
        // Dropped first, since the listener captures this fixture.
        _back.reset();
        game::PaymentRecorder::clear();
        game::PlatformManager::resetForTests();
        game::InternationalMoneyUtils::resetForTests();
        engine::GameConfig::MONEY_FLAG = 1;
        // A shared setting that a test may switch off; restored here so the next test starts with
        // it on.
        game::PusherConfig::CLIENT_CHARGE = true;
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }
    std::string namesXml() const override {
        return "<names><payName11>Pouch</payName11><payName21>Starter pack</payName21>"
               "<payAdd21>Once only</payAdd21><payName22>Big pack</payName22><payName23>Later "
               "pack</payName23>"
               "<giftName1>Alliance chest</giftName1><itemName700057>Seal</itemName700057>"
               "<itemName30001>Gold</itemName30001></names>";
    }
    // Sets the start 10 seconds before the fixture's clock, so the offer has already begun;
    // without an end given it never runs out.
    static std::shared_ptr<game::PayGiftReceiveVo> offer(uint32_t id, uint32_t data1, uint32_t data2,
                                                         uint32_t end = NO_END, size_t items = 2) {
        return paytest::offer(id, data1, data2, uint32_t(citypanel::kNow - 10), end, items);
    }
    std::shared_ptr<game::BuyMediator> openWindow() {
        // The request goes over the event bus, and the frame after it lets the window be built
        // before it is looked up.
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
