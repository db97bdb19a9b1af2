#include "game/module/pay/view/AwardBuyPage.h"

#include <algorithm>
#include "game/data/datas/pay/PayGiftData.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/pay/view/AwardBuyPageListItem.h"

namespace game {

AwardBuyPage::~AwardBuyPage() {
    InterFaceManager::getInstance().remove(this);
}

void AwardBuyPage::initView() {
    const double width = std::max(1.0, _width);
    const double height = cardHeight(AwardBuyPageListItem::HEIGHT,
                                     AwardBuyPageListItem::FRAME_HEIGHT + AwardBuyPageListItem::FRAME_INSET);
    buildList([width, height] { return engine::JOpenListItem::create<AwardBuyPageListItem>(width, height); },
              true);
}

void AwardBuyPage::updateInfo() {
    updateTotal();
    BuyNetLogic::payGiftTotalQuery();
}

void AwardBuyPage::updateTotal() {
    show(PayGiftData::getInstance().listTotal());
}

}  // namespace game
