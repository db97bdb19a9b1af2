/*
 * Fills list rows with a task's picture, name and description, and answers taps by opening the
 * detail or claiming the award. setData turns the list's value into a "task" row, and showRow,
 * used by both row types, displays it. _type doubles as the live flag: at zero, a tap and a claim
 * do nothing. taskItem takes a task id and can offer the claim button, while taskItem3 takes a
 * config id and keeps that button hidden.
 */
#include "game/module/task/view/mainTaskView/taskItem.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/core/CoolDownLogic.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/customUI/unit/BuildUnit.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/CoolDownType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskVo.h"
#include "game/module/task/logic/TaskLogic.h"
#include "game/module/task/view/TaskButton.h"
#include "game/module/task/view/TaskDefailMediator.h"
#include "game/module/task/view/mainTaskView/TaskRowParts.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

// TEXT_X is 20 + 96 + 16 = 132. In a 600 wide row the text is 600 - 132 - 130 - 40 - 40 = 258 wide
// and ends at 390, 20 short of the button at 410.
constexpr double SIDE = 20, TEXT_X = SIDE + taskItem::PICTURE + 16;
constexpr double BUTTON_W = 130, BUTTON_H = 65, ARROW_W = 40;

void openDetail(uint32_t configId) {
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    auto detail = engine::Mediator::create<TaskDefailMediator>(configId);
    bus->dispatchEventWith(ViewManager::ADD_PANEL, false, std::static_pointer_cast<engine::Mediator>(detail));
}

}  // namespace

taskItem::taskItem(double itemW) : _itemW(itemW) {}

// The claim button is made last, so a set _greedButton tells the other methods that the texts,
// icon, building and arrow exist too.
void taskItem::initUI() {
    engine::JOpenListItem::initUI();
    const double width = _itemW;
    _band = std::make_shared<TitleYellow>(width, HEIGHT);
    _band->setTouchable(false);
    _title->addChild(_band);
    _icon = TaskRowParts::icon(PICTURE);
    _icon->setX(SIDE);
    _icon->setY((HEIGHT - PICTURE) / 2);
    _title->addChild(_icon);
    _buildUnit = std::make_shared<BuildUnit>();
    _buildUnit->setTouchable(false);
    _buildUnit->setVisible(false);
    _title->addChild(_buildUnit);
    _buildListener =
        _buildUnit->addEventListener("build_unit_complete", [this](rt::Event&) { placeBuilding(); });
    const double textWidth = width - TEXT_X - BUTTON_W - ARROW_W - 2 * SIDE;
    _taskName = TaskRowParts::text(textWidth, 32, 22, TaskRowParts::ON_BAND);
    _taskName->setX(TEXT_X);
    _taskName->setY(14);
    _title->addChild(_taskName);
    _des = TaskRowParts::text(textWidth, 60, 18, 0x6A3A10);
    _des->setX(TEXT_X);
    _des->setY(50);
    _title->addChild(_des);
    _arrow = TaskRowParts::arrow();
    _arrow->setX(width - SIDE - ARROW_W / 2);
    _arrow->setY(HEIGHT / 2);
    _title->addChild(_arrow);
    _greedButton = std::make_shared<TaskButton>(TypeTexts::word("task.getaward"), BUTTON_W, BUTTON_H);
    _greedButton->setName("claimButton");
    _greedButton->setCoolDown(1);
    _greedButton->setCdFlag(CdFlag::TASK);
    _greedButton->setX(width - SIDE - ARROW_W - BUTTON_W);
    _greedButton->setY((HEIGHT - BUTTON_H) / 2);
    _greedButton->setVisible(false);
    _title->addChild(_greedButton);
    _claimListener =
        _greedButton->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { claim(); });
}

void taskItem::setData(const std::any& value) {
    // A list refilled after a claim fills every row it reuses anew: a row of a task gone, or of
    // one without its "task" row, shows nothing and claims nothing.
    const std::string id = TaskRowParts::idText(value);
    auto task = id.empty() ? nullptr : CustomTaskDate::Stance().getOneVo(id);
    auto row = task ? CustomTaskDate::getCfgTaskVo(task->idConfigTask) : nullptr;
    if (!row || !_greedButton) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _taskId = task->idTask;
    _type = task->idConfigTask;
    showRow(*row);
    _greedButton->setVisible(task->nStatus == TaskVo::COMPLETE);
}

void taskItem::clear() {
    _taskId = UInt64();
    _type = 0;
    if (_greedButton) {
        _greedButton->setVisible(false);
        _taskName->setText("");
        _des->setText("");
        _icon->setUrl("");
        _buildUnit->setVisible(false);
        _arrow->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

// Restores place, width, alignment and visibility along with the content, because the empty look
// of taskItem3 changes them and the same row may be filled again.
void taskItem::showRow(const taskVo& row) {
    _taskName->setVisible(true);
    _taskName->setText(TypeTexts::dbName(row.name));
    _des->setX(TEXT_X);
    _des->setY(50);
    _des->setWidth(_itemW - TEXT_X - BUTTON_W - ARROW_W - 2 * SIDE);
    _des->setHAlign(rt::HAlign::Left);
    _des->setText(TypeTexts::dbName(row.des));
    _arrow->setVisible(true);
    const bool building = TaskRowParts::isBuildingPicture(row);
    _icon->setVisible(!building);
    _buildUnit->setVisible(building);
    // A negative icon number is raised to 0 before the cast, since -1 as uint32_t would be
    // 4294967295.
    if (building)
        _buildUnit->changeIcon(TaskRowParts::buildingType(row), uint32_t(std::max(0, row.icon)));
    else
        _icon->setUrl(TaskRowParts::pictureUrl(row));
    // Has to follow setVisible and changeIcon: placeBuilding ignores a hidden unit and measures
    // the current picture.
    placeBuilding();
}

void taskItem::placeBuilding() {
    if (!_buildUnit || !_buildUnit->visible()) return;
    const double w = _buildUnit->getWidth(), h = _buildUnit->getHeight();
    // Fits the picture into the 96 square without distorting it: 192 by 96 gives min(0.5, 1) =
    // 0.5, drawn 96 by 48 at x 20 and y (120 - 48) / 2 = 36. While either side is zero the scale
    // is 1, which avoids a division by zero.
    const double scale = w > 0 && h > 0 ? std::min(PICTURE / w, PICTURE / h) : 1;
    _buildUnit->setScaleX(scale);
    _buildUnit->setScaleY(scale);
    _buildUnit->setX(SIDE + (PICTURE - w * scale) / 2);
    _buildUnit->setY((HEIGHT - h * scale) / 2);
}

void taskItem::claim() {
    // The empty row is tested first, so a press on it never reaches the cooldown check.
    if (_type == 0 || CoolDownLogic::getInstance().doing(CoolDownType::TASK_AWARD)) return;
    TaskLogic::getTaskAward(_taskId);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::TASK);
}

void taskItem::onClick() {
    if (_type != 0) openDetail(_type);
}

// The listeners go first, because their handlers capture this and use the widgets dropped below.
void taskItem::dispose() {
    if (isDisposed()) return;
    _claimListener.reset();
    _buildListener.reset();
    _band.reset();
    _icon.reset();
    _buildUnit.reset();
    _taskName.reset();
    _des.reset();
    _arrow.reset();
    _greedButton.reset();
    engine::JOpenListItem::dispose();
}

// Calls the base list item directly, as the value is a config id and no stored task is looked up;
// _taskId therefore stays at its default.
void taskItem3::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    if (!_greedButton) return;
    _type = TaskRowParts::configId(value);
    _greedButton->setVisible(false);
    if (auto row = CustomTaskDate::getCfgTaskVo(_type)) {
        showRow(*row);
        return;
    }
    // No recommendation left: the whole row says so.
    _type = 0;
    _icon->setVisible(false);
    _buildUnit->setVisible(false);
    _arrow->setVisible(false);
    _taskName->setVisible(false);
    _des->setX(SIDE);
    _des->setY((HEIGHT - _des->height()) / 2);
    _des->setWidth(_itemW - 2 * SIDE);
    _des->setHAlign(rt::HAlign::Center);
    _des->setText(TypeTexts::word("task.task3"));
}

void taskItem3::onClick() {
    if (_type != 0) taskItem::onClick();
}

}  // namespace game
