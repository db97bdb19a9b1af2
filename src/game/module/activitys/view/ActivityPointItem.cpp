/*
 * Shows a task's name and the points it earns under the activity's rates. The constructor lays out
 * two empty texts, and setdata() fills them, taking the rate from rateOf().
 */
#include "game/module/activitys/view/ActivityPointItem.h"

#include "engine/display/JTextField.h"
#include "game/configs/database/vo/Activity_taskVo.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/activity/ActivityInfoReceiveVo.h"
#include "game/module/activitys/view/ActivityRowParts.h"

namespace game {

ActivityPointItem::ActivityPointItem(int w) {
    addChild(std::make_shared<TitleYellow>(w, HEIGHT));
    const double y = (HEIGHT - 30) / 2;
    _name = ActivityRowParts::text(w * 0.6, 30, 18, ActivityRowParts::DARK_BROWN);
    _name->setX(20);
    _name->setY(y);
    addChild(_name);
    _point = ActivityRowParts::text(w * 0.35, 30, 18, ActivityRowParts::DARK_BROWN, rt::HAlign::Right);
    _point->setX(w - _point->width() - 20);
    _point->setY(y);
    addChild(_point);
}

uint32_t ActivityPointItem::rateOf(const ActivityInfoReceiveVo& detail, uint32_t taskType) {
    // sTaskType and sPowerRate are parallel lists, so the index of the matching type picks its
    // rate; a type needs a rate at the same index.
    for (size_t i = 0; i < detail.sTaskType.size(); ++i)
        if (detail.sTaskType[i] == taskType) return detail.sPowerRate[i];
    return 0;
}

void ActivityPointItem::setdata(const Activity_taskVo& row, const ActivityInfoReceiveVo& detail) {
    const uint32_t rate = rateOf(detail, uint32_t(row.type));
    // Whole numbers: a rate multiplies the row's points exactly.
    const int64_t points = rate > 1 ? int64_t(row.normal_point) * rate : int64_t(row.normal_point);
    _name->setText(TypeTexts::dbName(row.name));
    _point->setText(std::to_string(points) + TypeTexts::word("activity.activityPointItem.des2"));
}

void ActivityPointItem::dispose() {
    if (isDisposed()) return;
    _name.reset();
    _point.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
