/*
 * Draws one daily, alliance or VIP task row and gives its single button the action that the task's
 * status allows. setData looks the task up and passes it to fill, which stores the id, status and
 * kind and then sets the button, texts and time bar. onPress acts on that stored state: it sends a
 * request or opens a panel but leaves _state alone, so a new status shows after the next fill.
 * Between fills, a queue event on the shared bus refreshes the bar and whether the button is
 * enabled. Width, kind and row count come from the settings object handed in by the page.
 */
#include "game/module/task/view/mainTaskView/taskItem2.h"

#include <numbers>

#include "engine/core/Pools.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/core/CoolDownLogic.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/HeartBeat.h"
#include "game/data/TimeQueueType.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/CoolDownType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/item/data/UseIdObj.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskVo.h"
#include "game/module/task/logic/TaskLogic.h"
#include "game/module/task/logic/TaskTime.h"
#include "game/module/task/view/TaskButton.h"
#include "game/module/task/view/mainTaskView/TaskRowParts.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr const char* PURPLE = "s9_btn_Purple";
constexpr const char* GREEN = "s9_btn_Green";
constexpr double BUTTON_W = 130, BUTTON_H = 65;
constexpr double SIDE = 20;
constexpr double ARROW_W = 40;

}  // namespace

taskItem2::taskItem2(std::shared_ptr<const Settings> settings) : _settings(std::move(settings)) {}

void taskItem2::initUI() {
    engine::JOpenListItem::initUI();
    const double width = _settings->_itemW;
    _band = std::make_shared<TitleYellow>(width, TITLE_HEIGHT);
    _band->setTouchable(false);
    _title->addChild(_band);
    _icon = TaskRowParts::icon(ICON_SIZE);
    _icon->setX(SIDE);
    _icon->setY((TITLE_HEIGHT - ICON_SIZE) / 2);
    _title->addChild(_icon);
    // For a 600 wide row textX is 20 + 96 + 16 = 132 and buttonX is 600 - 40 - 20 - 130 = 410, so
    // the name and the bar are both 410 - 132 - 10 = 268 wide.
    const double textX = SIDE + ICON_SIZE + 16;
    const double buttonX = width - ARROW_W - SIDE - BUTTON_W;
    _taskName = TaskRowParts::text(buttonX - textX - 10, 34, 22, TaskRowParts::ON_BAND);
    _taskName->setX(textX);
    _taskName->setY(22);
    _title->addChild(_taskName);
    _pb = std::make_shared<ProgressTime>(buttonX - textX - 10, 24);
    _pb->setX(textX);
    _pb->setY(70);
    _pb->setIsLastLine(true);
    _pb->setVisible(false);
    _title->addChild(_pb);
    _button = std::make_shared<TaskButton>(TypeTexts::word("task.start"), BUTTON_W, BUTTON_H);
    _button->setCoolDown(1);
    _button->setCdFlag(CdFlag::TASK);
    _button->setX(buttonX);
    _button->setY((TITLE_HEIGHT - BUTTON_H) / 2);
    _title->addChild(_button);
    _pressListener = _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onPress(); });
    _arrow = TaskRowParts::arrow();
    _arrow->setX(width - SIDE - ARROW_W / 2);
    _arrow->setY(TITLE_HEIGHT / 2);
    _title->addChild(_arrow);
    _line = std::make_shared<Jline>(width);
    _line->setY(TITLE_HEIGHT - 2);
    _line->setTouchable(false);
    _title->addChild(_line);
    TaskRowParts::turnArrow(*_arrow, false);

    _awardText = TaskRowParts::text(width - 2 * SIDE - 20, 30, 18, 0xFFFFFF);
    _awardText->setAutoSize(rt::AutoSize::Vertical);
    _awardText->setX(SIDE + 10);
    _awardText->setY(20);
    _awardBg = engine::SkinAssets::s9("s9_bgSekuai", width, 70);
    _awardFrame = engine::SkinAssets::s9("s9_FrameRect", width - 2 * SIDE + 10, 60);
    _awardFrame->setX(SIDE - 5);
    _awardFrame->setY(5);
    _content->addChild(_awardBg);
    _content->addChild(_awardFrame);
    _content->addChild(_awardText);
    // The event comes over the shared bus and the handler does not look at its content, so a row
    // reacts whichever task's queue changed. The listener captures this and must be dropped before
    // the row goes.
    if (auto bus = engine::Pools::eventDispatcher)
        _queueListener =
            bus->addEventListener(EventType::TASK_TIME_QUEUE_UPDATE, [this](rt::Event&) { onQueueUpdate(); });
}

// A null button means that initUI has not run or dispose has, and fill would then use widgets that
// are not there.
void taskItem2::setData(const std::any& value) {
    const std::string id = TaskRowParts::idText(value);
    auto task = id.empty() ? nullptr : CustomTaskDate::Stance().getOneVo(id);
    // A task gone from the store, or one without its "task" row, shows an empty row that does nothing.
    if (!task || !CustomTaskDate::getCfgTaskVo(task->idConfigTask) || !_button) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    fill(*task);
}

// Active VIP at level 7 passes daily tasks, and from level 8 alliance tasks as well; without
// active VIP nothing passes. Running and complete tasks are refused, so their buttons keep the
// speed-up and the claim.
bool taskItem2::autoCompletes(uint32_t status, uint32_t kind) {
    const VIPLogic& vip = VIPLogic::getInstance();
    if (!vip.isVipActivity() || status == TaskVo::RUNNING || status == TaskVo::COMPLETE) return false;
    // A taken award stays taken: its row keeps its own look and does nothing.
    if (status == TaskVo::AWARD_TAKEN) return false;
    const uint32_t level = vip.vipLevel();
    return (level >= AUTO_DAY_VIP && kind == CustomTaskDate::TYPE_DAY) ||
           (level >= AUTO_ALLIANCE_VIP && kind == CustomTaskDate::TYPE_ALLIANCE);
}

void taskItem2::fill(const TaskVo& task) {
    auto row = CustomTaskDate::getCfgTaskVo(task.idConfigTask);
    if (!row) return;
    _taskID = task.idTask;
    // Named by its task for the desktop's control input: every row has such a button.
    _button->setName("taskButton:" + _taskID.toString());
    _button->setVisible(true);
    _kind = uint32_t(row->type);
    _icon->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
    _pb->setTotalTime(task.nTotalTime);
    _state = task.nStatus;
    setButtonByStatus(_kind);
    // Has to follow setButtonByStatus, whose look it overrides: a ready row that HaveSpeedTask
    // left disabled is enabled again here. The kind tested is the page's, while _kind comes from
    // the config row.
    _auto = autoCompletes(_state, _settings->_type);
    if (_auto) {
        _button->setText(TypeTexts::word("task.autoComplete"));
        _button->useSkin(GREEN);
        _button->setEnabled(true);
    }
    _taskName->setText(TypeTexts::dbName(row->name) + "(" + TaskTime::hhmmss(task.nTotalTime) + ")");
    _awardText->setText(TypeTexts::word("task.award") + "\n " +
                        TaskRowParts::awardLines(task.idConfigTask, "\n "));
    // Measured after the text is set, because the field grows with it. A text 90 high gives a
    // background of 130 and a frame of 120; the frame starts at 5, so 5 remain below it.
    _awardBg->setHeight(_awardText->height() + 40);
    _awardFrame->setHeight(_awardText->height() + 30);
    showQueue();
}

void taskItem2::setButtonByStatus(uint32_t kindOfRow) {
    switch (_state) {
        case TaskVo::READY:
            _button->setText(TypeTexts::word("task.start"));
            _button->useSkin(GREEN);
            _button->setEnabled(!CustomTaskDate::Stance().HaveSpeedTask(kindOfRow));
            break;
        case TaskVo::RUNNING:
            _button->setText(TypeTexts::word("task.speed"));
            _button->useSkin(GREEN);
            _button->setEnabled(true);
            break;
        case TaskVo::COMPLETE:
            _button->setText(TypeTexts::word("task.getaward"));
            _button->useSkin(PURPLE);
            _button->setEnabled(true);
            break;
        default:
            _button->setText(TypeTexts::word("task.haveGetAwart"));
            _button->setEnabled(true);
    }
}

// Begins with a stopped, hidden bar, full for a finished task and empty otherwise, so a reused row
// keeps nothing of its former task. The bar appears again only when the task has a queue.
void taskItem2::showQueue() {
    const bool done = _state == TaskVo::COMPLETE || _state == TaskVo::AWARD_TAKEN;
    _pb->setProgress(done ? 1 : 0);
    _pb->stop();
    _pb->setVisible(false);
    auto queue = TimeQueueData::getInstance().getQueueDataByTargetId(_taskID, TimeQueueType::TASK);
    if (!queue) return;
    _pb->setVisible(true);
    _pb->setIsLastLine(true);
    _pb->setTotalTime(uint32_t(queue->totalTime()));
    _pb->start();
    // Moves the bar to the time already spent, so a row filled halfway through a task does not
    // begin at zero.
    _pb->setTimePass(queue->elapsedTime(HeartBeat::getInstance().systemDate() / 1000));
}

// The task is looked up just to learn whether the store still has it; the button is judged by the
// _state that fill stored.
void taskItem2::onQueueUpdate() {
    auto task = CustomTaskDate::Stance().getOneVo(_taskID.toString());
    if (!task || !_pb) return;
    showQueue();
    // With no queue left, the hidden bar's text is set to zero time so that the last countdown
    // value does not linger.
    if (!_pb->visible() && _pb->textField()) _pb->textField()->setText("00:00:00");
    _button->setEnabled(_state != TaskVo::READY || !CustomTaskDate::Stance().HaveSpeedTask(_kind));
}

void taskItem2::onPress() {
    CoolDownLogic& cool = CoolDownLogic::getInstance();
    // Tested before the status, because an auto row can also be READY and would otherwise take the
    // ordinary start path. It sends the same StarTask request but is held back by the award
    // cooldown.
    if (_auto) {
        if (cool.doing(CoolDownType::TASK_AWARD)) return;
        TaskLogic::StarTask(_taskID);
        engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::TASK);
        return;
    }
    if (_state == TaskVo::READY) {
        // One start until its answer: until the server reports the task running, every ready row of
        // its kind still reads start, and a second tap on it or on another would start again.
        auto& locks = engine::ButtonCoolDownManager::getInstatnce();
        if (locks.isCoolDown(CdFlag::TASK)) return;
        TaskLogic::StarTask(_taskID);
        locks.coolDown(CdFlag::TASK);
    } else if (_state == TaskVo::RUNNING) {
        auto bus = engine::Pools::eventDispatcher;
        // Nothing is sent for a running task at this point; the item panel gets the task id and
        // the queue type as its target.
        auto panel =
            engine::Mediator::create<UseItemMediator>(201, 0, UseIdObj(_taskID, true, TimeQueueType::TASK));
        if (bus)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                                   std::static_pointer_cast<engine::Mediator>(panel));
    } else if (_state == TaskVo::COMPLETE) {
        if (cool.doing(CoolDownType::TASK_AWARD)) return;
        TaskLogic::getTaskAward(_taskID);
        engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::TASK);
    }
}

void taskItem2::setIndex(int value) {
    engine::JOpenListItem::setIndex(value);
    placeBanding();
}

// Even rows show the band and odd rows the bare ground. The closing line is for a last row without
// a band: with lengh 4 it shows at index 3, with lengh 5 nowhere, since index 4 has a band. lengh
// is read during this call, so the page must have set it before it assigns the indexes.
void taskItem2::placeBanding() {
    if (!_band) return;
    const bool odd = index() % 2 == 1;
    _band->setVisible(!odd);
    // Dark on the gold band, gold on the page's ground.
    _taskName->setColor(odd ? TaskRowParts::ON_GROUND : TaskRowParts::ON_BAND);
    _line->setVisible(odd && size_t(index()) + 1 == _settings->lengh);
}

void taskItem2::open() {
    if (_arrow) TaskRowParts::turnArrow(*_arrow, true);
    engine::JOpenListItem::open();
}

void taskItem2::close() {
    if (_arrow) TaskRowParts::turnArrow(*_arrow, false);
    engine::JOpenListItem::close();
}

void taskItem2::clear() {
    _taskID = UInt64();
    _state = 0;
    _kind = 0;
    _auto = false;
    // Hiding the button keeps an emptied row from being pressed, and dropping its name keeps the
    // row from being found under the old task's id.
    if (_button) {
        _button->useSkin(GREEN);
        _button->setName("");
        _button->setVisible(false);
        _icon->setUrl("");
        _taskName->setText("");
        _awardText->setText("");
        _pb->stop();
        _pb->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

// Drops the listeners before the widgets, so that no queue event or press reaches a half-emptied
// row.
void taskItem2::dispose() {
    if (isDisposed()) return;
    _queueListener.reset();
    _pressListener.reset();
    if (_line) _line->removeFromParent(true);
    _line.reset();
    _button.reset();
    _pb.reset();
    _icon.reset();
    _taskName.reset();
    _awardText.reset();
    _awardBg.reset();
    _awardFrame.reset();
    _band.reset();
    _arrow.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
