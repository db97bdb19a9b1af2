/*
 * Fills one scrolling list with either gems or materials. Both ways in go through showRows, which
 * stores the rows in an object shared with the list's items and then gives the list only row
 * indices; each item looks up its own bag ids there.
 */
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailInfoPage.h"

#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/customUI/hint/EmptyListText.h"
#include "game/data/type/TypeTexts.h"

namespace game {

void ForgeGemstoneDetailInfoPage::initilize() {
    const double width = _viewWidth;
    // The factory lives inside the list, so it holds the rows weakly; the page is the owner, and
    // each item gets a shared pointer when it is made.
    std::weak_ptr<const ForgeStockRows> rows = _rows;
    _list = std::make_shared<engine::JList>(
        width, std::max(1.0, _viewHeight), [width, rows]() -> std::shared_ptr<engine::JOpenListItem> {
            return engine::JOpenListItem::create<ForgeGemstoneInfoListItem>(width, rows.lock());
        });
    addChild(_list);
    _empty = std::make_shared<EmptyListText>(width, std::max(1.0, _viewHeight), "");
    addChild(_empty);
    updateList();
}

void ForgeGemstoneDetailInfoPage::setSubType(int32_t value) {
    if (value == _subType) return;
    _subType = value;
    updateList();
}

void ForgeGemstoneDetailInfoPage::updateList() {
    // A negative category gives no rows, and so never reaches the unsigned cast.
    showRows(true, _subType < 0 ? GemLogic::Rows{} : GemLogic::equipListDataArray(uint32_t(_subType)));
}

void ForgeGemstoneDetailInfoPage::showMaterials() {
    showRows(false, GemLogic::materialListDataArray());
}

void ForgeGemstoneDetailInfoPage::showRows(bool gem, GemLogic::Rows rows) {
    // The shared object is filled in place because existing items hold the same pointer. This must
    // come before setDatas, whose indices refer to the new rows.
    _rows->gem = gem;
    _rows->rows = std::move(rows);
    if (_empty) {
        _empty->setText(TypeTexts::word(gem ? "forge.emptyGems" : "forge.emptyMaterials"));
        _empty->follow(_rows->rows.size());
    }
    // Without a list, before the page is set up or after dispose, the rows are stored but not
    // shown.
    if (!_list) return;
    std::vector<std::any> indices;
    for (uint32_t index : GemLogic::rowIndices(_rows->rows)) indices.emplace_back(index);
    _list->setDatas(std::move(indices));
}

void ForgeGemstoneDetailInfoPage::dispose() {
    if (_list) _list->dispose();
    _list.reset();
    _empty.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
