/*
 * Lets the tutorial point at the first claimable row and claim it. The object registers itself
 * with NoobManager by bare pointer, so it must be removed before it dies, by dispose() or else by
 * the destructor.
 */
#include "game/module/task/view/mainTaskView/RecomTaskList.h"

#include "engine/display/JList.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/task/view/TaskButton.h"
#include "game/module/task/view/mainTaskView/taskItem.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

// Gives null for a missing or empty list, and for a first item that is not a taskItem.
std::shared_ptr<taskItem> firstRow(const engine::JList* list) {
    if (!list || list->datas().empty()) return nullptr;
    return std::dynamic_pointer_cast<taskItem>(list->getItemByIndex(0));
}

}  // namespace

RecomTaskList::RecomTaskList(double width, double height) : BaseTaskList(width, height, 1) {
    NoobManager::getInstance().add(this);
    _registered = true;
}

RecomTaskList::~RecomTaskList() {
    if (_registered) NoobManager::getInstance().remove(this);
}

bool RecomTaskList::startStep(const std::string& style) {
    auto row = firstRow(_itemList.get());
    if (!row) return true;
    const TaskButton& button = *row->greedButton();
    std::optional<rt::Rectangle> bounds;
    // Off the stage the button has no bounds, and the arrow call gets an empty optional.
    if (rt::DisplayObject* stage = button.stage()) bounds = button.getBounds(stage);
    NoobView::showArrowRect(bounds, style);
    return true;
}

void RecomTaskList::doStep() {
    if (auto row = firstRow(_itemList.get())) row->claim();
}

void RecomTaskList::dispose() {
    if (_registered) NoobManager::getInstance().remove(this);
    // Keeps the destructor from removing the object a second time.
    _registered = false;
    BaseTaskList::dispose();
}

}  // namespace game
