/*
 * Lists every title but the king's in a JList, one TitleOperationPageItem each. Each update hands
 * over the ids again, and the rows fetch the holders from the store themselves.
 */
#include "game/module/titleOperation/view/TitleOperationPage.h"

#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/module/titleOperation/logic/TitleOperationLogic.h"
#include "game/module/titleOperation/view/TitleOperationPageItem.h"

namespace game {

TitleOperationPage::TitleOperationPage(double width, double height, uint32_t playerId)
    : engine::ViewBaseSkin(width, height), _playerId(playerId) {}

void TitleOperationPage::initilize() {
    const double width = viewWidth();
    const uint32_t playerId = _playerId;
    // Width and player id are captured by value, so making a row does not reach back into the
    // page.
    _list = std::make_shared<engine::JList>(width, viewHeight(), [width, playerId] {
        return engine::JOpenListItem::create<TitleOperationPageItem>(width, playerId);
    });
    _list->setGap(0);
    addChild(_list);
    update();
    // Registered last, once the list exists and has been filled.
    _registration = InterFaceRegistration(this);
}

void TitleOperationPage::update() {
    if (!_list) return;
    std::vector<std::any> rows;
    for (uint32_t id : TitleOperationLogic::getList()) rows.emplace_back(id);
    _list->setDatas(std::move(rows));
}

void TitleOperationPage::dispose() {
    // The registration ends first, so no update arrives while the list is being taken down.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
