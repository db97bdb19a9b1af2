/*
 * Takes a shop or bag tap through its checks to a server request. A purchase runs from the
 * quantity chooser through buy, and with the reminder on through a confirmation, to sendPurchase;
 * a use passes the item check before sendUse. The dialogs answer later through callbacks, which
 * therefore hold their own copies of the offer or stack.
 */
#include "game/module/buy/logic/ShopBagActions.h"

#include <algorithm>
#include <memory>

#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/SettingLogic.h"
#include "game/core/CoolDownLogic.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/CoolDownType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/buy/view/shopBag/MutiliyBuyItemRender.h"
#include "game/module/city/panel/PanelTexts.h"
#include "game/module/item/logic/ItemNetLogic.h"
#include "game/module/item/logic/ItemVerifyLogic.h"
#include "game/net/shop/ShopNetLogic.h"
#include "game/utils/TimeToMoney.h"

namespace game {

namespace {

constexpr uint32_t CHOOSER_BUY = 1;

void sendPurchase(const GoodsVo& goods, uint32_t count) {
    ShopNetLogic::buyGoods(goods.sShopType, goods.nItemType, goods.nItemData1, goods.nItemData2,
                           goods.sBuyAmount, count, 0);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::BUY);
}

void sendUse(const ItemVo& stack, uint32_t count) {
    ItemNetLogic::getInstance().useItem(stack.id, 0, 0, count, &stack);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::USE);
}

}  // namespace

std::string ShopBagActions::reminderText(uint32_t total, uint32_t count) {
    return fillTemplate(TypeTexts::word("item.alert"), {std::to_string(total), std::to_string(count)});
}

void ShopBagActions::chooseAndBuy(const GoodsVo& goods) {
    MutiliyBuyItemRender::Params params{MAX_BUY, goods};
    engine::JAlert::showRender<MutiliyBuyItemRender>(params, {}, [goods](const engine::JAlertCloseEvent& e) {
        if (e.btnType() != CHOOSER_BUY) return;
        // The pointer form of any_cast yields null instead of throwing when the dialog carries no
        // uint32_t; one copy is bought then.
        const auto* count = std::any_cast<uint32_t>(&e.params());
        buy(goods, count ? *count : 1);
    });
}

void ShopBagActions::buy(const GoodsVo& chosen, uint32_t count) {
    // A count of 0 becomes 1 before the total is worked out, so the check, the reminder and the
    // request share one number.
    count = std::max<uint32_t>(count, 1);
    if (CoolDownLogic::getInstance().doing(CoolDownType::ITEM_BUY)) return;
    // The price may have risen since the row was drawn: the store's offer counts.
    auto current = ShopInfoData::getInstance().getGoodsVoByIndex(chosen.index);
    // Falls back to the tapped offer when the store no longer lists its index. Being a copy, it
    // also stays valid and unchanged until the confirmation is answered.
    const GoodsVo goods = current ? *current : chosen;
    // Widened before multiplying: a price of 500000000 times 10 is 5000000000, more than 32 bits
    // hold.
    const uint64_t total = uint64_t(goods.nPrice()) * count;
    if (TimeToMoney::cheakNowCashNotEnough(total)) return;
    // With the reminder switched off the request goes out at once, without a dialog.
    if (!SettingLogic::getInstance().getBuyRemind()) {
        sendPurchase(goods, count);
        return;
    }
    engine::JAlert::show(TypeTexts::word("alert.title.hint"), reminderText(uint32_t(total), count),
                         engine::JAlert::YES | engine::JAlert::NO, {},
                         [goods, count](const engine::JAlertCloseEvent& e) {
                             if (e.btnType() == engine::JAlert::YES) sendPurchase(goods, count);
                         });
}

void ShopBagActions::use(const ItemVo& stack, uint32_t count) {
    if (CoolDownLogic::getInstance().doing(CoolDownType::ITEM_USE)) return;
    // The callback may run after the caller's stack is gone, so it owns this copy and passes a
    // pointer to it.
    const ItemVo copy = stack;
    auto confirmed = [copy, count](const std::any&) {
        ItemNetLogic::getInstance().useItem(copy.id, 0, 0, count, &copy);
    };
    // The check receives the sending step as a callback; when it returns true, nothing is sent
    // directly from here.
    if (ItemVerifyLogic::getInstance().isItemNoUse(stack.itemType, stack.nData1, stack.nData2, count, true,
                                                   {}, confirmed))
        return;
    sendUse(stack, count);
}

}  // namespace game
