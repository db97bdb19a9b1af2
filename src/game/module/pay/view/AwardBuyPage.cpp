#include "game/module/pay/view/AwardBuyPage.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/pay/view/AwardBuyPageListItem.h"

namespace game {

AwardBuyPage::~AwardBuyPage() {
    InterFaceManager::getInstance().remove(this);
}

void AwardBuyPage::initView() {
    if (_list) return;
    const double width = std::max(1.0, _width);
    _list = std::make_shared<engine::JList>(width, std::max(1.0, _height), [width] {
        return engine::JOpenListItem::create<AwardBuyPageListItem>(width, AwardBuyPageListItem::HEIGHT);
    });
    addChild(_list);
    InterFaceManager::getInstance().add(this);
}

void AwardBuyPage::updateInfo() {
    updateTotal();
    BuyNetLogic::payGiftTotalQuery();
}

void AwardBuyPage::updateTotal() {
    if (!_list) return;
    std::vector<std::any> ids;
    for (uint32_t id : PayGiftData::getInstance().listTotal()) ids.emplace_back(id);
    _list->setDatas(std::move(ids));
}

void AwardBuyPage::dispose() {
    InterFaceManager::getInstance().remove(this);
    if (_list) _list->dispose();
    _list.reset();
    rt::Sprite::dispose();
}

}  // namespace game
