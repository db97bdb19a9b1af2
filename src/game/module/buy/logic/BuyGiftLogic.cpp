/*
 * Finds the gift pack to advertise by comparing the server clock with each pack's start and end,
 * and looks up pay rows in the current static data.
 */
#include "game/module/buy/logic/BuyGiftLogic.h"

#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/pay/PayGiftData.h"

namespace game {

BuyGiftLogic& BuyGiftLogic::getInstance() {
    static BuyGiftLogic instance;
    return instance;
}

int64_t BuyGiftLogic::nowSeconds() {
    const int64_t millis = HeartBeat::getInstance().systemDate();
    // Rounds down for negative times too, where plain division would round towards zero: -1 ms
    // gives -1 and -1001 ms gives -2.
    return millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000);
}

uint32_t BuyGiftLogic::currentSaleGiftId() const {
    return currentSaleGiftIdAt(nowSeconds());
}

uint32_t BuyGiftLogic::currentSaleGiftIdAt(int64_t now) {
    PayGiftData& store = PayGiftData::getInstance();
    for (uint32_t id : store.listGift()) {
        auto pack = store.getGiftVo(id);
        if (!pack || pack->nEndTime == NO_END) continue;
        if (int64_t(pack->nStartTime) <= now && now <= int64_t(pack->nEndTime)) return id;
    }
    return 0;
}

std::shared_ptr<const PayCfgVo> BuyGiftLogic::getPayCfgVo(uint32_t giftId) const {
    auto data = MyStaticData::current();
    // Null while no static data is loaded.
    return data ? data->pay.get(giftId) : nullptr;
}

}  // namespace game
