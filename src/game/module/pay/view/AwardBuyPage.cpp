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
    buildList(
        [width] {
            return engine::JOpenListItem::create<AwardBuyPageListItem>(width, AwardBuyPageListItem::HEIGHT);
        },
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
