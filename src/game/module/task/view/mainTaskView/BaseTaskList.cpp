/*
 * Pairs a list with a text that setdata() shows or hides along with the rows. The type given at
 * construction fixes the row class for good, and with it the kind of id that setdata() must be
 * given.
 */
#include "game/module/task/view/mainTaskView/BaseTaskList.h"

#include <algorithm>

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/task/view/mainTaskView/taskItem.h"

namespace game {

BaseTaskList::BaseTaskList(double width, double height, uint32_t type)
    : engine::ViewBaseSkin(width, height), _type(type) {
    auto rows = type == 1 ? engine::rowClass<taskItem>(width) : engine::rowClass<taskItem3>(width);
    _itemList = std::make_shared<engine::JList>(width, std::max(1.0, height), rows);
    _itemList->setGap(0);
    addChild(_itemList);
    _empty = std::make_shared<engine::JTextField>(width - 40, 40, TypeTexts::word("tempWord409"), 0xFFFFFF);
    _empty->setFontSize(20);
    _empty->setTouchable(false);
    _empty->setX(20);
    // Centres the 40 high text: a height of 200 gives y 80, and a height under 40 gives 0.
    _empty->setY(std::max(0.0, height / 2 - 20));
    addChild(_empty);
}

void BaseTaskList::setdata(const std::vector<std::any>& values) {
    // After dispose() the list is gone and new data is ignored.
    if (!_itemList) return;
    _itemList->setDatas(values);
    _empty->setVisible(values.empty());
}

void BaseTaskList::dispose() {
    if (isDisposed()) return;
    if (_itemList) _itemList->dispose();
    _itemList.reset();
    _empty.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
