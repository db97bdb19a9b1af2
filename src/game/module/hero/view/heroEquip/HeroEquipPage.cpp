/*
 * Keeps the list of pieces and the one selected index that its rows share. update resets the index
 * and refills the list; a tap moves the index and the mark, then tells the owner.
 */
#include "game/module/hero/view/heroEquip/HeroEquipPage.h"

#include <any>

#include "engine/display/JList.h"
#include "game/module/hero/view/heroEquip/HeroEquipListItem.h"

namespace game {

HeroEquipPage::HeroEquipPage(double width, double height, OnChange onChange)
    : engine::ViewBaseSkin(width, height), _onChange(std::move(onChange)) {}

void HeroEquipPage::initilize() {
    // The row factory holds the index weakly and locks it for each new row, so the factory itself
    // doesn't keep it alive.
    std::weak_ptr<const int> shown = _showIndex;
    auto tap = [this](int index, const std::string& id) { onTap(index, id); };
    _list = std::make_shared<engine::JList>(
        HeroEquipListItem::WIDTH, _viewHeight, [shown, tap]() -> std::shared_ptr<engine::JOpenListItem> {
            return engine::JOpenListItem::create<HeroEquipListItem>(shown.lock(), tap);
        });
    addChild(_list);
}

// The index is reset before the list is filled because rows read it in setData. The callback isn't
// run, so the owner has to select the first piece itself.
void HeroEquipPage::update(const std::vector<std::string>& ids) {
    *_showIndex = 0;
    if (!_list) return;
    std::vector<std::any> data(ids.begin(), ids.end());
    _list->setDatas(std::move(data));
    _list->setSize(HeroEquipListItem::WIDTH, _viewHeight);
}

void HeroEquipPage::onTap(int index, const std::string& id) {
    // Clears the mark on every row the list holds, then sets it on the tapped one. The cast of a
    // null row gives null, so an index without a row is harmless here.
    for (const auto& row : _list->items())
        if (auto piece = std::dynamic_pointer_cast<HeroEquipListItem>(row)) piece->show(false);
    *_showIndex = index;
    if (auto tapped = std::dynamic_pointer_cast<HeroEquipListItem>(_list->getItemByIndex(index)))
        tapped->show(true);
    if (_onChange) _onChange(index, id);
}

void HeroEquipPage::dispose() {
    _onChange = {};
    // The rows' tap callback captures this page, so the list is disposed of along with it.
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
