/*
 * Lays out one past run as a dated strip with a row per winner beneath it. The constructor builds
 * it all from the reply, and the rows are kept so that dispose() can release them before the base.
 */
#include "game/module/activitys/view/ActivityHistoryItem.h"

#include "engine/display/JTextField.h"
#include "engine/utils/TimerUtils.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/activity/ActivityRankReceiveVo.h"
#include "game/module/activitys/view/ActivityRowParts.h"
#include "game/module/activitys/view/HistoryListItem.h"

namespace game {

ActivityHistoryItem::ActivityHistoryItem(const ActivityRankReceiveVo& run, double width) {
    ActivityRowParts::redStrip(*this, width, STRIP_HEIGHT);
    const auto date = [](uint32_t seconds) {
        // The multiplication is done in double because a present-day time in milliseconds does not
        // fit 32 bits.
        return engine::TimerUtils::getFullDateTime(double(seconds) * 1000);
    };
    _dates = ActivityRowParts::text(width, STRIP_HEIGHT, 20, ActivityRowParts::WHITE, rt::HAlign::Center,
                                    TypeTexts::word("activity.activityHistoryItem.des1") +
                                        date(run.nBeginTime) + "--" + date(run.nEndTime));
    addChild(_dates);
    double y = STRIP_HEIGHT;
    for (const auto& line : run.vos) {
        // A null line is passed over before y moves, so it leaves no gap.
        if (!line) continue;
        auto row = std::make_shared<HistoryListItem>(run.nBeginTime, line->nRank, width);
        row->setY(y);
        addChild(row);
        _rows.push_back(row);
        y += HistoryListItem::HEIGHT;
    }
}

void ActivityHistoryItem::dispose() {
    if (isDisposed()) return;
    for (auto& row : _rows) row->dispose();
    _rows.clear();
    _dates.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
