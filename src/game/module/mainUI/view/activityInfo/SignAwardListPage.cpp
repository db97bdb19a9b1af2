/*
 * Makes a list whose row data is just the row index; each row item works out its own day from it.
 */
#include "game/module/mainUI/view/activityInfo/SignAwardListPage.h"

#include <any>
#include <vector>

#include "game/module/mainUI/view/activityInfo/SignAwardListItem.h"

namespace game {

std::shared_ptr<SignAwardListPage> SignAwardListPage::create(double width, double height) {
    auto list = std::make_shared<SignAwardListPage>(width, height);
    std::vector<std::any> rows;
    // The index goes in as uint32_t, the exact type SignAwardListItem::setData casts to; another
    // integer type would leave the rows blank.
    for (uint32_t i = 0; i < ROWS; ++i) rows.emplace_back(i);
    list->setDatas(std::move(rows));
    return list;
}

SignAwardListPage::SignAwardListPage(double width, double height)
    : engine::JList(width, height,
                    [width] { return engine::JOpenListItem::create<SignAwardListItem>(width); }) {}

}  // namespace game
