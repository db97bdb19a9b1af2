/*
 * Stacks two ribbons, each with a list under it, and fills both lists from the task store. The
 * upper list is one row high and takes a config id (type 3), while the lower takes the remaining
 * height and live task ids. The constructor fixes the layout, and update() replaces only the data.
 */
#include "game/module/task/view/mainTaskView/RecommendTaskPage.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskVo.h"
#include "game/module/task/view/mainTaskView/RecomTaskList.h"
#include "game/module/task/view/mainTaskView/taskItem.h"

namespace game {

namespace {

constexpr double GAP = 8;

// The last argument is half the width, capped at 300: a width of 500 gives 250, a width of 800
// gives 300.
std::shared_ptr<TitleRed> ribbon(const char* key, double width, double y) {
    auto title = std::make_shared<TitleRed>(TypeTexts::word(key), width, std::min(300.0, width / 2));
    title->setY(y);
    title->setTouchable(false);
    return title;
}

}  // namespace

RecommendTaskPage::RecommendTaskPage(double width, double height) : TaskTabPage(width, height) {
    _recommendTitle = ribbon("task.RecommendTask", width, GAP);
    addChild(_recommendTitle);
    // The running y starts at 58. With a row H high, the second ribbon stands at 66 + H and the
    // claimable list at 116 + H, with a height of at least 1.
    double y = GAP + RIBBON_HEIGHT;
    _recommended = std::make_shared<BaseTaskList>(width, taskItem::HEIGHT, 3);
    _recommended->emptyText()->setVisible(false);
    _recommended->setY(y);
    addChild(_recommended);
    y += taskItem::HEIGHT + GAP;
    _completeTitle = ribbon("task.CompleteTask", width, y);
    addChild(_completeTitle);
    y += RIBBON_HEIGHT;
    _claimable = std::make_shared<RecomTaskList>(width, std::max(1.0, height - y));
    _claimable->setY(y);
    addChild(_claimable);
    _registration = InterFaceRegistration(this);
}

void RecommendTaskPage::update() {
    if (!_claimable) return;
    std::vector<std::any> ids;
    for (const auto& task : CustomTaskDate::Stance().getCanGetMainTask()) {
        // Checked before adding, so five claimable tasks give the first three in the store's
        // order.
        if (ids.size() == SHOWN_CLAIMABLE) break;
        ids.emplace_back(task->idTask);
    }
    _claimable->setdata(ids);
    _recommended->setdata({CustomTaskDate::getMainRecommend()});
    // The one row always stands; only the claimable list says when it is empty.
    _recommended->emptyText()->setVisible(false);
}

void RecommendTaskPage::dispose() {
    if (isDisposed()) return;
    // Dropped first, so that no task change calls update() on a page half taken down.
    _registration.reset();
    if (_recommended) _recommended->dispose();
    if (_claimable) _claimable->dispose();
    if (_recommendTitle) _recommendTitle->dispose();
    if (_completeTitle) _completeTitle->dispose();
    _recommended.reset();
    _claimable.reset();
    _recommendTitle.reset();
    _completeTitle.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
