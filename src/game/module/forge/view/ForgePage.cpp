/*
 * Fills a list with one row per forge page; `initilize` makes the list and `update` gives it the
 * page numbers.
 */
#include "game/module/forge/view/ForgePage.h"

#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/module/forge/view/ForgeListItem.h"

namespace game {

void ForgePage::initilize() {
    const double width = _viewWidth;
    _list = std::make_shared<engine::JList>(width, std::max(1.0, _viewHeight),
                                            [width]() -> std::shared_ptr<engine::JOpenListItem> {
                                                return engine::JOpenListItem::create<ForgeListItem>(width);
                                            });
    _list->setGap(0);
    addChild(_list);
    update();
}

void ForgePage::update() {
    if (!_list) return;
    std::vector<std::any> pages;
    // The numbers go in as `uint32_t`, the exact type `ForgeListItem::setData` casts to; with
    // another type the rows would stay empty.
    for (uint32_t page = 0; page < ROWS; ++page) pages.emplace_back(page);
    _list->setDatas(std::move(pages));
}

void ForgePage::dispose() {
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
