/*
 * Shows one page of the war room: a scrolling list of rallies, or a message when there are none.
 * The page type picks the row class, while the kind given to `refreshList` picks the ids, so
 * callers have to pass 1 for a `DEFENSE` page and 0 for the other.
 */
#include "game/module/warRoom/view/WarRoomPage.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/data/datas/march/WarMassData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/warRoom/view/WarRoomForceItem.h"

namespace game {

WarRoomPage::WarRoomPage(std::string type, double width, double height)
    : _type(std::move(type)), _width(std::max(1.0, width)), _height(std::max(1.0, height)) {}

WarRoomPage::~WarRoomPage() = default;

void WarRoomPage::initView() {
    // Runs once; a second call would add another list and message on top.
    if (_inited) return;
    _inited = true;
    // Local copies let the row factory work without capturing the page.
    const double width = _width;
    const bool defence = _type == DEFENSE;
    _list = std::make_shared<engine::JList>(_width, _height, [width, defence] {
        // Both returns cast to the same base pointer, as a lambda's deduced return type must
        // agree.
        if (defence)
            return std::static_pointer_cast<engine::JOpenListItem>(
                engine::JOpenListItem::create<WarRoomDefenseItem>(width, 1u));
        return std::static_pointer_cast<engine::JOpenListItem>(
            engine::JOpenListItem::create<WarRoomForceItem>(width, 0u));
    });
    _list->setGap(4);
    addChild(_list);
    _empty = std::make_shared<engine::JTextField>(_width, 60, TypeTexts::word("warRoom.warRoom15"), 0xFFFFFF);
    _empty->setFontSize(24);
    _empty->setY(40);
    _empty->setTouchable(false);
    addChild(_empty);
}

void WarRoomPage::refreshList(uint32_t kind) {
    // Builds the parts on the first refresh if nobody has done so yet.
    if (!_inited) initView();
    const WarMassData& store = WarMassData::getInstance();
    const std::vector<std::string>& ids = kind == 0 ? store.listArt() : store.listDef();
    // Copies the ids as `std::string` values, the type `WarRoomForceItem::setData` casts to.
    std::vector<std::any> rows(ids.begin(), ids.end());
    _list->setDatas(std::move(rows));
    _empty->setVisible(ids.empty());
}

void WarRoomPage::removeFromParent(bool dispose) {
    rt::Sprite::removeFromParent(dispose);
}

void WarRoomPage::dispose() {
    if (_list) _list->dispose();
    _list.reset();
    _empty.reset();
    rt::Sprite::dispose();
}

}  // namespace game
