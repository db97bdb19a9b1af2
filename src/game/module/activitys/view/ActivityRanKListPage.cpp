/*
 * Stacks one band view per prize row of the activity on view, all built in the constructor, so a
 * later change of activity needs a new page.
 */
#include "game/module/activitys/view/ActivityRanKListPage.h"

#include "game/configs/database/vo/PrizeVo.h"
#include "game/data/datas/ActivityData.h"
#include "game/module/activitys/logic/ActivityLogic.h"
#include "game/module/activitys/view/ActivityRanKListItemPage.h"

namespace game {

ActivityRanKListPage::ActivityRanKListPage(double width, double height) : JScrollContainer(width, height) {
    // Reached only from the detail, which holds an activity on view; without one it stays empty.
    const auto& onView = ActivityData::getInstance().getActivityDefail();
    if (!onView) return;
    double y = 0;
    for (const auto& row : ActivityLogic::rankSameType(onView->idPrizeBegin)) {
        auto band = engine::ViewBaseSkin::create<ActivityRanKListItemPage>(width, 0.0);
        band->update(uint32_t(row->id));
        band->setY(y);
        addChild(band);
        _bands.push_back(band);
        // The band's height is read after update, which has sized its panel to the awards; a 220
        // high band puts the next one 230 lower.
        y += band->height() + GAP;
    }
}

void ActivityRanKListPage::dispose() {
    for (auto& band : _bands) band->dispose();
    _bands.clear();
    engine::JScrollContainer::dispose();
}

}  // namespace game
