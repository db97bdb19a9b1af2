/*
 * Sizes the goal cards and fills them from the goal store. On showing, the goals already held are
 * drawn first and the query goes out after, so the tab need not wait for the answer.
 */
#include "game/module/pay/view/AwardBuyPage.h"

#include <algorithm>
#include "game/data/datas/pay/PayGiftData.h"

#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/pay/view/AwardBuyPageListItem.h"

namespace game {

void AwardBuyPage::initView() {
    const double least = AwardBuyPageListItem::FRAME_HEIGHT + AwardBuyPageListItem::FRAME_INSET;
    const double scale = listScale(least);
    // Divided by the scale to make up for it: a page 600 wide at scale 0.5 gets cards 1200 wide.
    const double width = std::max(1.0, _width / scale);
    const double height = cardHeight(AwardBuyPageListItem::HEIGHT, least);
    buildList([width, height] { return engine::JOpenListItem::create<AwardBuyPageListItem>(width, height); },
              true, scale);
}

void AwardBuyPage::updateInfo() {
    updateTotal();
    BuyNetLogic::payGiftTotalQuery();
}

void AwardBuyPage::updateTotal() {
    show(PayGiftData::getInstance().listTotal());
}

}  // namespace game
