#include "game/module/activitys/view/ActivityRankPage.h"

#include "engine/display/JTextField.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/view/ActivityRanKListPage.h"
#include "game/module/activitys/view/ActivityRowParts.h"

namespace game {

void ActivityRankPage::initDisplayContent() {
    const double width = _renderWidth - 40;
    _content2->addChild(ActivityRowParts::text(width, HEADING_HEIGHT, 20, ActivityRowParts::WHITE,
                                               rt::HAlign::Center,
                                               TypeTexts::word("activity.activityRankPage.des1")));
    _bands = std::make_shared<ActivityRanKListPage>(width, LIST_HEIGHT);
    _bands->setY(HEADING_HEIGHT);
    _content2->addChild(_bands);
}

void ActivityRankPage::dispose() {
    if (isDisposed()) return;
    if (_bands) _bands->dispose();
    _bands.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
