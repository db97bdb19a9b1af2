/*
 * Puts a general's tile and its bonus list side by side and refills the list on request. The
 * constructor builds both parts; updateGeneral then turns the bonus groups from GeneralLogic into
 * list rows, and clearGeneralItem empties the list but leaves the tile alone. Callers fill the
 * tile themselves through generalInfo().
 */
#include "game/module/general/view/GeneralItemPropUint.h"

#include <algorithm>

#include "engine/display/JList.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/AddListItem.h"
#include "game/module/general/view/AddUpListItem.h"
#include "game/module/general/view/GeneralItem.h"

namespace game {

GeneralItemPropUint::GeneralItemPropUint(double width, bool upBo) : _upBo(upBo) {
    _generalInfo = engine::JUnit::create<GeneralItem>();
    addChild(_generalInfo);
    const double tileWidth = _generalInfo->skin() ? _generalInfo->skin()->width() : 120;
    const double tileHeight = _generalInfo->skin() ? _generalInfo->skin()->height() : 140;
    // With a width of 530 and a tile without a skin (120), the list gets 530 - 120 - 12 = 398. The
    // floor of 1 keeps a narrow unit from asking for a zero or negative width.
    const double listWidth = std::max(1.0, width - tileWidth - GAP);
    const std::shared_ptr<const AddUpListItem::Growth> growth = _growth;
    engine::JOpenListItemFactory rows =
        upBo ? engine::rowClass<AddUpListItem>(growth, listWidth, ROW_HEIGHT, AddListItem::NAME_COLOUR,
                                               AddListItem::VALUE_COLOUR, FONT_SIZE)
             : engine::rowClass<AddListItem>(listWidth, ROW_HEIGHT, AddListItem::NAME_COLOUR,
                                             AddListItem::VALUE_COLOUR, FONT_SIZE);
    _list = std::make_shared<engine::JList>(listWidth, tileHeight, rows, GeneralLogic::MAXEFFECTLEN);
    _list->setX(tileWidth + GAP);
    _list->setY(LIST_TOP);
    addChild(_list);
}

void GeneralItemPropUint::updateGeneral(uint32_t generalType, uint32_t level, uint32_t star) {
    // The rows hold the same Growth object through the pointer given to their factory, so it is
    // changed in place, and before setDatas fills the rows.
    if (_upBo) _growth->_up = GeneralLogic::getRatherTypes(generalType, level, star);
    std::vector<std::any> rows;
    for (auto& group : GeneralLogic::getAddTypes(generalType, level, star))
        rows.emplace_back(std::move(group));
    _list->setDatas(std::move(rows));
}

void GeneralItemPropUint::clearGeneralItem() {
    _list->setDatas({});
}

void GeneralItemPropUint::dispose() {
    if (isDisposed()) return;
    rt::Sprite::dispose();
}

}  // namespace game
