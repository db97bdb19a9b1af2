/*
 * Builds the tier list with one row per tier, giving each row just the tier's index; the row looks
 * up its text and gifts when it receives that index.
 */
#include "game/module/mainUI/view/activityInfo/TotalItemPage.h"

#include <any>
#include <vector>

#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"
#include "game/module/mainUI/view/activityInfo/TotalItemPageListItem.h"

namespace game {

std::shared_ptr<TotalItemPage> TotalItemPage::create(double width, double height) {
    auto list = std::make_shared<TotalItemPage>(width, height);
    std::vector<std::any> rows;
    const size_t count = ActivityInfoTexts::totalTiers().size();
    // i must stay a size_t: the row casts to exactly that type and would stay blank for an int.
    for (size_t i = 0; i < count; ++i) rows.emplace_back(i);
    list->setDatas(std::move(rows));
    return list;
}

TotalItemPage::TotalItemPage(double width, double height)
    : engine::JList(width, height,
                    [width] { return engine::JOpenListItem::create<TotalItemPageListItem>(width); }) {}

}  // namespace game
