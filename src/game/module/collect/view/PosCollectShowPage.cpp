/*
 * Shows the bookmark keys of one kind in a list and a notice when there are none. A tab change and
 * a store update both end in updatePos, which refills the list from the store.
 */
#include "game/module/collect/view/PosCollectShowPage.h"

#include <any>
#include <string>
#include <vector>

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/module/collect/logic/PosCollectLogic.h"
#include "game/module/collect/view/PosCollectShowPageItem.h"

namespace game {

PosCollectShowPage::PosCollectShowPage(double width, double height) {
    _list = std::make_shared<engine::JList>(
        width, height,
        engine::rowClass<PosCollectShowPageItem>(
            width, std::shared_ptr<const PosCollectShowPageItem::Settings>(_rowSettings)));
    _list->setGap(0);
    addChild(_list);
    _empty = std::make_shared<engine::JTextField>(width, 60, PosCollectLogic::word("collectNo"), 0xFFFFFF);
    _empty->setFontSize(26);
    _empty->setY(height / 3);
    _empty->setTouchable(false);
    _empty->setName("collectNo");
    addChild(_empty);
    _registration = InterFaceRegistration(this);
    updatePos();
}

void PosCollectShowPage::setSubType(size_t value) {
    if (value == _subType || value >= PosCollectLogic::KINDS) return;
    _subType = value;
    updatePos();
}

void PosCollectShowPage::updatePos() {
    if (!_list) return;
    // Set before the list is filled, because the rows read their icon's kind from this shared
    // object as they take their data.
    _rowSettings->_type = _subType;
    const PosCollectData::Keys& keys = PosCollectLogic::keysOf(_subType);
    std::vector<std::any> rows(keys.begin(), keys.end());
    _list->setDatas(std::move(rows));
    _empty->setVisible(keys.empty());
}

void PosCollectShowPage::dispose() {
    // Unregistered first, so that no store update reaches the page while its list is torn down.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    _empty.reset();
    rt::Sprite::dispose();
}

}  // namespace game
