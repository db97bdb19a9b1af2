/*
 * Builds the quest bar and keeps it in line with the quest data: update sets the text and the
 * claim button, updateGameTips the task badge and updateTaskState the check mark. Taps lead to
 * openTask, onBarTap or claim, and the first two also finish a tutorial step when theirs is the
 * current one. The constructor hands the object to the interface registration and the tutorial
 * manager, and dispose takes it back from both.
 */
#include "game/module/mainUI/view/RecommendTask.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/core/CoolDownLogic.h"
#include "game/customUI/others/JTips.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/GameTipsLogic.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskVo.h"
#include "game/module/task/logic/TaskLogic.h"
#include "game/module/task/view/TaskMediator.h"
#include "game/utils/TouchUtils.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

// Tutorial indexes compared with NoobData::index: opening the tasks finishes the first, a tap on
// the bar the second.
constexpr uint32_t TASK_STEP = 20, BAR_STEP = 30;
constexpr const char* TAP = "tap";

}  // namespace

RecommendTask::RecommendTask() {
    const double stageWidth = engine::StageConstants::stageWidth;
    // Background, glow and text take the bar's taps; the buttons above them their own.
    _bar = std::make_shared<rt::Sprite>();
    _bar->setName(BAR);
    addChild(_bar);
    _bg = engine::SkinAssets::image("img_TaskBg");
    _bg->setWidth(stageWidth);
    _bar->addChild(_bg);
    // The glow is 12 taller than the background and starts 12 higher, so their bottom edges meet
    // and it rises above the bar.
    _glow = engine::SkinAssets::s9("s9_light1", stageWidth, _bg->height() + 12);
    _glow->setY(-12);
    _glow->setAlpha(0);
    _bar->addChild(_glow);
    _taskBtn = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_MainUiTaskBtn"),
                                                 HudSupport::word("task.des"));
    _taskBtn->setY((_bg->height() - _taskBtn->height()) / 2);
    _taskBtn->setName(TASK_BUTTON);
    addChild(_taskBtn);
    _taskBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { openTask(); });
    _claimBtn = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_MainUiTaskBtn2"),
                                                  HudSupport::word("activity.taskAward"));
    _claimBtn->setX(stageWidth - _claimBtn->width());
    _claimBtn->setY((_bg->height() - _claimBtn->height()) / 2);
    _claimBtn->setVisible(false);
    _claimBtn->setName(CLAIM_BUTTON);
    addChild(_claimBtn);
    _claimBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { claim(); });
    const double textX = _taskBtn->width() + 10;
    // The text gets the width the buttons leave, with a gap of 10 on either side. On a stage 640
    // wide with buttons of 100, textX is 110 and the width is 640 - 110 - 100 - 10 = 420.
    _text = HudSupport::label(stageWidth - textX - _claimBtn->width() - 10, _bg->height(), " ", 20);
    _text->setHAlign(rt::HAlign::Left);
    _text->setVAlign(rt::VAlign::Center);
    _text->setX(textX);
    _bar->addChild(_text);
    _yes = engine::SkinAssets::image("img_Yes");
    _yes->setX(_taskBtn->width() - _yes->width());
    _yes->setVisible(false);
    addChild(_yes);
    _taskTips = std::make_shared<JTips>();
    addChild(_taskTips);
    _claimTips = std::make_shared<JTips>();
    addChild(_claimTips);
    TouchUtils::addEventListener(
        TAP, [this](rt::Event&) { onBarTap(); }, _bar);
    // The object is handed out only after its children exist, because update and startStep
    // dereference them.
    _registration = InterFaceRegistration(this);
    NoobManager::getInstance().add(this);
    update();
    updateGameTips();
}

void RecommendTask::openTask() {
    // A true result drops the whole tap: no panel opens and the tutorial step stays unfinished.
    if (NoobData::cheakNoPanel()) return;
    HudSupport::openPanel(PanelClass::of<TaskMediator>());
    if (NoobData::isInNoob && NoobData::index == TASK_STEP)
        NoobManager::getInstance().finishStep(NoobData::stepName(TASK_STEP));
}

void RecommendTask::onBarTap() {
    const bool atBarStep = NoobData::isInNoob && NoobData::index == BAR_STEP;
    // During the tutorial the bar reacts only at its own step; outside the tutorial every tap
    // passes.
    if (NoobData::isInNoob && !atBarStep) return;
    if (atBarStep) NoobManager::getInstance().finishStep(NoobData::stepName(BAR_STEP));
    // Without a recommended quest nothing is dispatched, though a tutorial step has already been
    // finished above.
    if (auto row = CustomTaskDate::getCfgTaskVo(CustomTaskDate::getMainRecommend()))
        HudSupport::dispatch(EventType::SHOW_TASK_BUILD, row);
}

// The id follows the tutorial's index, so a value read earlier may be out of date.
std::string RecommendTask::noobId() const {
    return NoobData::index == BAR_STEP ? NoobData::stepName(BAR_STEP) : std::string();
}

bool RecommendTask::startStep(const std::string& style) {
    auto bounds = HudSupport::stageBounds(*_bg);
    if (!bounds) return false;
    // The text area: the bar without its two buttons.
    const double left = _taskBtn->width() + 2, right = _claimBtn->width() + 2;
    bounds->x += left;
    // With buttons of 100, left and right are 102 each, so bounds 640 wide shrink to 436; the max
    // keeps a narrow bar from giving a negative width.
    bounds->width = std::max(0.0, bounds->width - left - right);
    NoobView::showArrowRect(bounds, style);
    return true;
}

double RecommendTask::getHeight() const {
    return _bg->height();
}

void RecommendTask::update() {
    auto row = CustomTaskDate::getCfgTaskVo(CustomTaskDate::getMainRecommend());
    _text->setText(row ? HudSupport::name(row->des) : HudSupport::word("activity.taskComlp"));
    // Each update allows one more claim, whether or not the quest list changed.
    _claimArmed = true;
    const size_t claimable = CustomTaskDate::Stance().getCanGetMainTask().size();
    _claimTips->setValue(uint32_t(claimable));
    HudSupport::placeBadge(*_claimTips, *_claimBtn);
    _claimBtn->setVisible(claimable > 0);
}

void RecommendTask::updateTaskState() {
    _yes->setVisible(TaskLogic::isTotalComplete());
}

void RecommendTask::updateGameTips() {
    _taskTips->setValue(GameTipsLogic::getInstance().getCurrentTips(2));
    HudSupport::placeBadge(*_taskTips, *_taskBtn);
}

void RecommendTask::claim() {
    // Checked before the disarming below, so a tap during the cooldown doesn't use up the claim.
    if (CoolDownLogic::getInstance().doing("TASK_AWARD")) return;
    if (!_claimArmed) return;
    // Disarmed before the list is read, so a tap that finds no claimable quest also waits for the
    // next update.
    _claimArmed = false;
    auto tasks = CustomTaskDate::Stance().getCanGetMainTask();
    if (tasks.empty()) return;
    TaskLogic::getTaskAward(tasks.front()->idTask);
}

void RecommendTask::shine() {
    // A call while the glow pulses keeps the running tween and its listener instead of adding a
    // second pair.
    if (_shineTween) return;
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) return;
    _glow->setAlpha(0);
    _shineTween = juggler->tween(_glow, 1.0, {{"alpha", 1}});
    // Alpha runs from 0 to 1 and back, repeating without end until stopshine removes the tween.
    _shineTween->setReverse(true).setRepeatCount(0);
    if (rt::Stage* onStage = stage())
        _stageTouch = onStage->addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) {
            const rt::Touch* touch = static_cast<rt::TouchEvent&>(e).getTouch(nullptr, rt::TouchPhase::BEGAN);
            // Only the start of a touch ends the glow; moves and releases pass by.
            if (touch) stopshine();
        });
}

void RecommendTask::stopshine() {
    if (!_shineTween) return;
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_shineTween);
    _shineTween.reset();
    // The tween can be cut at any alpha, so the glow is hidden explicitly.
    _glow->setAlpha(0);
    _stageTouch.reset();
}

void RecommendTask::dispose() {
    // The juggler holds the tween and the stage listener captures this, so both are dropped before
    // the sprite is disposed.
    stopshine();
    TouchUtils::removeEventListener(TAP, {}, _bar);
    _registration.reset();
    // The manager was given a raw pointer, which must not outlive this object.
    NoobManager::getInstance().remove(this);
    engine::BaseSprite::dispose();
}

}  // namespace game
