/*
 * Builds a scaled JList on the first call, feeds it offer ids and ties the page's observer
 * registration to the list's life.
 */
#include "game/module/pay/view/OfferListPage.h"

#include <algorithm>
#include <any>

#include "engine/display/JList.h"

namespace game {

bool OfferListPage::buildList(engine::JOpenListItemFactory rows, bool defaultGap, double scale) {
    if (_list) return false;
    // The list is measured before scaling: a page 600 wide at scale 0.5 gets a list of 1200, which
    // is drawn 600 wide again.
    _list = std::make_shared<engine::JList>(std::max(1.0, _width / scale), std::max(1.0, _height / scale),
                                            std::move(rows));
    _list->setScaleX(scale);
    _list->setScaleY(scale);
    if (!defaultGap) _list->setGap(0);
    addChild(_list);
    _registration = InterFaceRegistration(observer());
    return true;
}

void OfferListPage::show(const std::vector<uint32_t>& ids) {
    // Ids shown before buildList are dropped, not kept for later.
    if (!_list) return;
    std::vector<std::any> values(ids.begin(), ids.end());
    _list->setDatas(std::move(values));
}

void OfferListPage::dispose() {
    // The registration goes first, so no store update reaches a page whose list is gone.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    rt::Sprite::dispose();
}

}  // namespace game
