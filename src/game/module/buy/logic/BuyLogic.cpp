/*
 * Answers whether a gift pack can be offered by looking it up in the pay-gift store.
 */
#include "game/module/buy/logic/BuyLogic.h"

#include "game/data/datas/pay/PayGiftData.h"

namespace game {

BuyLogic& BuyLogic::getInstance() {
    static BuyLogic instance;
    return instance;
}

bool BuyLogic::judgeGift(uint32_t giftId) const {
    return PayGiftData::getInstance().getGiftVo(giftId) != nullptr;
}

}  // namespace game
