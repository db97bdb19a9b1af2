/*
 * Shows one tab of generals as a list that is rebuilt from scratch at each roster change. Nothing
 * is built until initView runs; from then on the registration brings the updates, and
 * updateGeneralsList picks the rows by type and hands them to the list.
 */
#include "game/module/general/view/GeneralPage.h"

#include <algorithm>

#include "engine/display/JList.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/GeneralListItem.h"

namespace game {

namespace {
constexpr double LIST_SIDE = 10;
constexpr int ROW_GAP = -4;
}  // namespace

GeneralPage::GeneralPage(uint32_t type, double width, double height)
    : _type(type), _width(width), _height(height) {}

void GeneralPage::initView() {
    if (_inited) return;
    _inited = true;
    const double rowWidth = std::max(1.0, _width - LIST_SIDE);
    const uint32_t type = _type;
    // The factory captures the width and type by value, so making rows does not depend on the
    // page.
    _list = std::make_shared<engine::JList>(rowWidth, std::max(1.0, _height), [rowWidth, type] {
        return engine::JOpenListItem::create<GeneralListItem>(rowWidth, type);
    });
    _list->setGap(ROW_GAP);
    _list->setX(LIST_SIDE / 2);
    addChild(_list);
    // Registered last, when the list that an update fills already exists.
    _registration = InterFaceRegistration(this);
}

void GeneralPage::updateGeneralsList() {
    if (!_list) return;
    GeneralLogic::Rows rows;
    if (_type == GeneralListItem::GENERALS) {
        auto ids = GeneralsListData::getInstance().generalsList();
        rows = GeneralLogic::operationServiceData(ids);
    } else {
        rows = GeneralLogic::listData();
    }
    std::vector<std::any> values;
    values.reserve(rows.size());
    // Each group becomes exactly a GeneralListItem::Row, the type its setData casts to; any other
    // would show as an empty row.
    for (auto& row : rows) values.emplace_back(GeneralListItem::Row(row.begin(), row.end()));
    _list->setDatas(std::move(values));
}

void GeneralPage::removeFromParent(bool dispose) {
    rt::DisplayObject::removeFromParent(dispose);
}

void GeneralPage::dispose() {
    if (isDisposed()) return;
    // Updates stop before the list goes.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    rt::Sprite::dispose();
}

}  // namespace game
