#include "game/module/freeMoney/view/FreeMoneyAlert2.h"

#include <vector>

#include "engine/display/JList.h"
#include "game/module/freeMoney/data/FreeGoldData.h"
#include "game/module/freeMoney/view/FreeMoneyAlertItem.h"
#include "runtime/display/Quad.h"

namespace game {

FreeMoneyAlert2::FreeMoneyAlert2() {
    // The list's room from the start: the dialog centres its content before the goals arrive.
    auto room = std::make_shared<rt::Quad>(WIDTH, HEIGHT, 0x000000);
    room->setAlpha(0);
    room->setTouchable(false);
    addChild(room);
    _list = std::make_shared<engine::JList>(
        WIDTH, HEIGHT, [] { return engine::JOpenListItem::create<FreeMoneyAlertItem>(); });
    _list->setGap(0);
    addChild(_list);
    // The goals held from an earlier opening wait for this opening's answer.
    _registration = InterFaceRegistration(this);
}

void FreeMoneyAlert2::updateFreeGold() {
    std::vector<std::any> types;
    for (uint32_t type : FreeGoldData::getInstance().listData()) types.emplace_back(type);
    _list->setDatas(std::move(types));
}

size_t FreeMoneyAlert2::rowCount() const {
    return _list ? _list->datas().size() : 0;
}

void FreeMoneyAlert2::dispose() {
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
