/*
 * Fills an alert dialog with a heading and, below it, the scrolling list of rank bands, and
 * reserves the height for both.
 */
#include "game/module/activitys/view/ActivityRankPage.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/view/ActivityRanKListPage.h"
#include "game/module/activitys/view/ActivityRowParts.h"

namespace game {

void ActivityRankPage::initDisplayContent() {
    // Leaves 20 on each side, matching the DIALOG_SIDE offset that advanceJudgeSizeLayout gives
    // the content.
    const double width = _renderWidth - 40;
    _content2->addChild(ActivityRowParts::text(width, HEADING_HEIGHT, 20, ActivityRowParts::DARK_BROWN,
                                               rt::HAlign::Center,
                                               TypeTexts::word("activity.activityRankPage.des1")));
    _bands = std::make_shared<ActivityRanKListPage>(width, LIST_HEIGHT);
    _bands->setY(HEADING_HEIGHT);
    _content2->addChild(_bands);
    // The list's size is known before it measures itself: the render grows to it.
    _renderHeight = std::max(_renderHeight, HEADING_HEIGHT + LIST_HEIGHT + ActivityRowParts::DIALOG_CHROME);
}

void ActivityRankPage::advanceJudgeSizeLayout() {
    AlertDefaultRender::advanceJudgeSizeLayout();
    // Set after the base layout, so that a position given there does not replace this one.
    _content2->setX(ActivityRowParts::DIALOG_SIDE);
}

void ActivityRankPage::dispose() {
    if (isDisposed()) return;
    if (_bands) _bands->dispose();
    _bands.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
