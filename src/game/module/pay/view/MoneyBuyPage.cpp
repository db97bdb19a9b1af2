#include "game/module/pay/view/MoneyBuyPage.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/pay/data/PayDirectData.h"
#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/pay/view/MoneyBuyPageListItem.h"

namespace game {

MoneyBuyPage::~MoneyBuyPage() {
    InterFaceManager::getInstance().remove(this);
}

void MoneyBuyPage::initView() {
    if (_list) return;
    const double width = std::max(1.0, _width);
    _list = std::make_shared<engine::JList>(width, std::max(1.0, _height), [width] {
        return engine::JOpenListItem::create<MoneyBuyPageListItem>(width, MoneyBuyPageListItem::HEIGHT);
    });
    _list->setGap(0);
    addChild(_list);
    InterFaceManager::getInstance().add(this);
}

void MoneyBuyPage::updateInfo() {
    updatePayDirect();
    if (!PayDirectData::getInstance().initCheckBo) BuyNetLogic::payDirectQuery();
}

void MoneyBuyPage::updatePayDirect() {
    if (!_list) return;
    std::vector<std::any> ids;
    for (uint32_t id : PayDirectData::getInstance().payIdList()) ids.emplace_back(id);
    _list->setDatas(std::move(ids));
}

void MoneyBuyPage::dispose() {
    InterFaceManager::getInstance().remove(this);
    if (_list) _list->dispose();
    _list.reset();
    rt::Sprite::dispose();
}

}  // namespace game
