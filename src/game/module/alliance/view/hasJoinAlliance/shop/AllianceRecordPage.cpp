/*
 * Requests one of two shop records when first opened and lists its entries from the shared store.
 * initView builds the list and registers for notices; update then refills the list from the store
 * on each call.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceRecordPage.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JOpenList.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopRecordListItem.h"
#include "runtime/display/Quad.h"

namespace game {

void AllianceRecordPage::initView() {
    // Opening the tab again neither repeats the request nor builds a second list.
    if (_inited) return;
    _inited = true;
    if (_kind == AllianceShopRecordListItem::CONTRIBUTION)
        AllianceNetLogic::requestCostRecord();
    else
        AllianceNetLogic::requestBoughtRecord();
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    // Copied to a local so that the row factory captures plain values and does not depend on this
    // page.
    const int kind = _kind;
    _list = std::make_shared<engine::JOpenList>(
        [kind, width] { return engine::JOpenListItem::create<AllianceShopRecordListItem>(kind, width); });
    _list->setShowItemNum(PAGE_SIZE);
    _list->setGap(0);
    auto line = std::make_shared<rt::Quad>(width, 2, 0x8A6A3A);
    line->setTouchable(false);
    _list->addRawChild(line);
    _list->setVisibeRect(width, height);
    addChild(_list);
    _registration = InterFaceRegistration(this);
}

// The row values differ by kind: contributions carry a uint32_t key, purchases an int index into
// the store's list. A row has to cast to the type of its own kind.
void AllianceRecordPage::update() {
    if (!_list) return;
    const auto& store = AllianceItemInfoData::getInstance();
    std::vector<std::any> values;
    if (_kind == AllianceShopRecordListItem::CONTRIBUTION) {
        for (uint32_t key : store.listRecord()) values.emplace_back(key);
    } else {
        for (size_t i = 0; i < store.listBoughtRecord().size(); ++i) values.emplace_back(static_cast<int>(i));
    }
    _list->setDatas(std::move(values));
}

// Drops neither the list nor the registration itself; that is left to dispose.
void AllianceRecordPage::removeFromParent(bool dispose) {
    rt::DisplayObject::removeFromParent(dispose);
}

void AllianceRecordPage::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
