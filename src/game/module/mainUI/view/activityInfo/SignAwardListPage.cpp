#include "game/module/mainUI/view/activityInfo/SignAwardListPage.h"

#include <any>
#include <vector>

#include "game/module/mainUI/view/activityInfo/SignAwardListItem.h"

namespace game {

SignAwardListPage::SignAwardListPage(double width, double height)
    : engine::JList(width, height,
                    [width] { return engine::JOpenListItem::create<SignAwardListItem>(width); }) {
    std::vector<std::any> rows;
    for (uint32_t i = 0; i < ROWS; ++i) rows.emplace_back(i);
    setDatas(std::move(rows));
}

}  // namespace game
