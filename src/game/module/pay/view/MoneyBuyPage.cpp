/*
 * Shows the recharge tiers by handing their ids to the inherited list, first those already held,
 * then sending the query if initCheckBo is not set.
 */
#include "game/module/pay/view/MoneyBuyPage.h"

#include <algorithm>

#include "game/module/pay/data/PayDirectData.h"
#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/pay/view/MoneyBuyPageListItem.h"

namespace game {

void MoneyBuyPage::initView() {
    const double least = MoneyBuyPageListItem::FRAME_HEIGHT + MoneyBuyPageListItem::FRAME_INSET;
    const double scale = listScale(least);
    // Cards are laid out before scaling, so the page width is divided by the scale.
    const double width = std::max(1.0, _width / scale);
    const double height = cardHeight(MoneyBuyPageListItem::HEIGHT, least);
    buildList([width, height] { return engine::JOpenListItem::create<MoneyBuyPageListItem>(width, height); },
              false, scale);
}

void MoneyBuyPage::updateInfo() {
    updatePayDirect();
    if (!PayDirectData::getInstance().initCheckBo) BuyNetLogic::payDirectQuery();
}

void MoneyBuyPage::updatePayDirect() {
    show(PayDirectData::getInstance().payIdList());
}

}  // namespace game
