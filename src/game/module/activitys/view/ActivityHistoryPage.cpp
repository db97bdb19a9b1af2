/*
 * Shows the past runs of the activity on view after collecting them through the shared
 * ActivityData store. RequsetDate() empties the store's list and sends the first query, and
 * updateRank() turns the stored list into blocks when action 4 arrives. HaveRequst in the store
 * marks a walk as running, and _restart remembers a request made meanwhile.
 */
#include "game/module/activitys/view/ActivityHistoryPage.h"

#include <algorithm>

#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/logic/ActivityNetLogic.h"
#include "game/module/activitys/view/ActivityHistoryItem.h"
#include "game/module/activitys/view/ActivityRowParts.h"

namespace game {

ActivityHistoryPage::ActivityHistoryPage(double width, double height) : ViewBaseSkin(width, height) {}

void ActivityHistoryPage::initilize() {
    _list = std::make_shared<engine::JScrollContainer>(std::max(1.0, viewWidth() - 2 * INSET),
                                                       std::max(1.0, viewHeight() - 2 * INSET));
    _list->setX(INSET);
    _list->setY(INSET);
    addChild(_list);
    _registration = InterFaceRegistration(this);
}

void ActivityHistoryPage::RequsetDate() {
    ActivityData& store = ActivityData::getInstance();
    const auto& onView = store.getActivityDefail();
    // With no activity on view there is nothing to ask for, and the blocks already shown stay.
    if (!onView) return;
    clearShown();
    // The replies of two walks cannot be told apart: a walk still running is
    // let finish, and the new one starts when it has.
    if (store.HaveRequst != -1) {
        _restart = true;
        return;
    }
    // The mark and the emptied list must be in place before the query, so that new replies do not
    // join old runs.
    store.HaveRequst = 1;
    store.clearHistoryList();
    ActivityNetLogic::queryActivityHistoryRank(onView->nActivityType, 0);
}

void ActivityHistoryPage::updateRank(int32_t action) {
    if (action != 4 || !_list) return;
    clearShown();
    if (_restart) {
        // The finished walk's runs are dropped unseen. The flag is cleared before the call because
        // RequsetDate() may set it again.
        _restart = false;
        RequsetDate();
        return;
    }
    const double width = std::max(1.0, viewWidth() - 2 * INSET);
    const auto& history = ActivityData::getInstance().getAllRankList();
    if (history.empty()) {
        _empty = ActivityRowParts::text(width - 2 * INSET, 40, 20, ActivityRowParts::WHITE,
                                        rt::HAlign::Center, TypeTexts::word("tempWord374"));
        _empty->setX(INSET);
        _empty->setY(INSET);
        _list->addChild(_empty);
        return;
    }
    double y = 0;
    for (const auto& run : history) {
        if (!run) continue;
        auto block = std::make_shared<ActivityHistoryItem>(*run, width);
        block->setY(y);
        _list->addChild(block);
        _runs.push_back(block);
        // The block's own height sets the step, so a run with more winners pushes the next one
        // further down.
        y += block->height() + GAP;
    }
}

void ActivityHistoryPage::clearShown() {
    // Passing true disposes the block as it leaves the list.
    for (auto& run : _runs) run->removeFromParent(true);
    _runs.clear();
    if (_empty) _empty->removeFromParent(true);
    _empty.reset();
}

void ActivityHistoryPage::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    clearShown();
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
