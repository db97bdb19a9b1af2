/*
 * Shows one queue job and lets the player act on it. `showJob` copies the job's values into the
 * row; from then on the frame juggler drives `advanceTime`, which writes the countdown and hands
 * the seconds left to `setTime`. That sets the bar and picks the speed-up kind, and `onButton`
 * acts on the kind last picked. The row registers itself by raw pointer with the juggler and the
 * tutorial manager, so both `dispose` and the destructor withdraw it.
 */
#include "game/module/city/panel/MainUiTimeQueueItem.h"

#include <algorithm>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/Gauge.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/ViewManager.h"
#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/customUI/button/ButtonLabelFit.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/data/HeartBeat.h"
#include "game/data/SpeedupType.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/ArmyType.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TechTreeType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/logic/TimeQueueLogic.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TapGesture.h"

namespace game {
namespace {

constexpr double TEXT_X = 56;
constexpr double BAR_WIDTH = 170;
constexpr double BAR_HEIGHT = 20;
constexpr double BUTTON_WIDTH = 92;
constexpr double BUTTON_HEIGHT = 44;
constexpr uint32_t WAR_ROOM = 15;
constexpr uint32_t MARCH_ITEM_SORT = 202;

// The panel of the player's highest building of the type, as a tap on the
// building opens it; `alone` closes every open panel first.
void openBuildingPanel(uint32_t type, bool alone = false) {
    // Each step may come back empty: no such building, no class name, no maker or no bus. Then
    // nothing opens and no open panel is closed.
    if (BuildDataVo* building = CityLogic::getBuildData(type))
        if (auto name = BuildType::getClass(type))
            if (auto panel = BuildingPanels::make(*name, type, building))
                if (auto bus = engine::Pools::eventDispatcher) {
                    // The closing event has to precede the adding one, or the new panel would be
                    // closed with the rest.
                    if (alone) bus->dispatchEventWith(ViewManager::REMOVE_ALL_PANEL);
                    bus->dispatchEventWith(ViewManager::ADD_PANEL, false, panel);
                }
}

}  // namespace

MainUiTimeQueueItem::MainUiTimeQueueItem() {
    _iconBg = engine::SkinAssets::image("img_TimeQueueIconBg");
    _iconBg->setY((HEIGHT - _iconBg->height()) / 2);
    addChild(_iconBg);
    _icon = std::make_shared<engine::JImage>();
    _icon->setX(_iconBg->x() + 3);
    _icon->setY(_iconBg->y() + 3);
    _icon->setTouchable(false);
    addChild(_icon);
    _label = std::make_shared<engine::JTextField>(BAR_WIDTH, 24, "", 0xFFFFFF);
    _label->setFontSize(16);
    _label->setHAlign(rt::HAlign::Left);
    _label->setX(TEXT_X);
    _label->setY(4);
    addChild(_label);
    _barBg = engine::SkinAssets::s9("s9_TimeQueueItemBg", BAR_WIDTH, BAR_HEIGHT);
    _barBg->setX(TEXT_X);
    _barBg->setY(HEIGHT - BAR_HEIGHT - 6);
    addChild(_barBg);
    _bar = std::make_shared<engine::Gauge>(engine::SkinAssets::image("img_progress")->texture());
    _bar->setX(TEXT_X + 2);
    _bar->setY(_barBg->y() + (BAR_HEIGHT - _bar->height()) / 2);
    // Stretches the bar's texture to 166, the background's 170 less 2 on either side. The lower
    // bound of 1 avoids a division by zero for an empty texture.
    _bar->setScaleX((BAR_WIDTH - 4) / std::max(1.0, _bar->width()));
    _bar->setRatio(0);
    addChild(_bar);
    _countdown = std::make_shared<engine::JTextField>(BAR_WIDTH, BAR_HEIGHT, "", 0xFFFFFF);
    _countdown->setFontSize(14);
    _countdown->setX(TEXT_X);
    _countdown->setY(_barBg->y());
    _countdown->setTouchable(false);
    addChild(_countdown);
    _button = std::make_shared<GreenButton>(" ", BUTTON_WIDTH, BUTTON_HEIGHT);
    _button->setName("queueStripButton");  // for the desktop's control input
    // The flag is the same for all rows, so the cool-down started in `onButton` is addressed to
    // the strip's buttons together, not to one row.
    _button->setCdFlag(CD_FLAG);
    _button->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    _button->setX(WIDTH - BUTTON_WIDTH - 4);
    _button->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onButton(); });
    addChild(_button);
    if (auto juggler = engine::StageConstants::frameJuggler()) {
        _running = true;
        // The pointer is built on an empty owner, so the juggler does not keep the row alive. The
        // row must therefore leave the juggler before it dies, which `stop` takes care of.
        juggler->add(std::shared_ptr<rt::IAnimatable>(std::shared_ptr<rt::IAnimatable>(), this));
    }
}

MainUiTimeQueueItem::~MainUiTimeQueueItem() {
    NoobManager::getInstance().remove(this);
    stop();
}

// If the sub-type's word is "Up", the building "Farm", the level word "Lv" and `data4` 3, the
// label reads "Up:FarmLv3"; without the sub-type word it reads "FarmLv3". Types outside the four
// cases show the sub-type's word alone.
std::string MainUiTimeQueueItem::labelOf(const TimeQueueVo& vo) {
    const std::string text = TypeTexts::word("timeQueue.subType_" + std::to_string(vo.subType));
    // A job kind without a word of its own names only what it works on: no lone ":" before it.
    auto on = [&text](const std::string& what) { return text.empty() ? what : text + ":" + what; };
    switch (vo.type) {
        case TimeQueueType::BUILDING:
            return on(BuildType::getName(vo.data1) + TypeTexts::word("Z_LV") + std::to_string(vo.data4));
        case TimeQueueType::TECH:
            return on(TechTreeType::getName(vo.data1));
        case TimeQueueType::ARMY:
            return on(ArmyType::getArmyNameByType(vo.data1));
        case TimeQueueType::EQUIP:
            return on(ItemCfgLogic::getEquipName(vo.data1));
        default:
            return text;
    }
}

void MainUiTimeQueueItem::setWords(const std::shared_ptr<TimeQueueVo>& vo) {
    // The job is stored even when null, which makes row taps do nothing; label and icon then keep
    // their last content.
    _vo = vo;
    if (!vo || !_label) return;
    // Made here, once the row is held by a pointer the gesture can keep.
    if (!_rowTap)
        _rowTap = std::make_shared<rt::TapGesture>(shared_from_this(), [this](const rt::Touch& touch) {
            // Touches on the button are left to it, so one tap cannot both speed the job up and
            // open a panel.
            if (!touch.isTouching(_button.get())) onRowTap();
        });
    _label->setText(labelOf(*vo));
    _label->setName("queueStripLabel" + std::to_string(vo->type));  // for the desktop's control input
    const std::string url = TimeQueueSubType::imgUrl(vo->subType);
    // Rows are reused by position and refreshed often, so the icon is loaded again only when its
    // address changes.
    if (url != _iconUrl) {
        _iconUrl = url;
        if (engine::Pools::resource) _icon->setUrl(url);
    }
    // During the research step only the research row stays a target.
    NoobManager& noob = NoobManager::getInstance();
    // Registration is repeated on each call because a reused row may have received a job of
    // another type. At "step_210" a row that is not research is taken out again.
    noob.add(this);
    if (currentNoobId() == "step_210" && vo->type != TimeQueueType::TECH) noob.remove(this);
}

bool MainUiTimeQueueItem::startStep(const std::string& style) {
    // The arrow is placed by the button's bounds on the stage, so a row that is not on display
    // cannot serve the step and answers false.
    if (!_button || !_button->stage()) return false;
    NoobView::showArrowRect(_button->getBounds(_button->stage()), style);
    return true;
}

// The stored index is rounded up to the next step served here: 7 gives "step_11", 209 gives
// "step_210", and 211 or more gives "".
std::string MainUiTimeQueueItem::currentNoobId() {
    const uint32_t step = NoobData::index;
    if (step <= 6) return "step_6";
    if (step <= 11) return "step_11";
    if (step <= 208) return "step_208";
    if (step <= 210) return "step_210";
    return "";
}

double MainUiTimeQueueItem::ratio() const {
    return _bar ? _bar->ratio() : 0;
}

void MainUiTimeQueueItem::showJob(const std::shared_ptr<TimeQueueVo>& vo) {
    setWords(vo);
    // Without a job the earlier times and ids stay in place.
    if (!vo) return;
    id = vo->id;
    targetId = vo->targetId;
    subType = vo->subType;
    type = vo->type;
    startTime = vo->startTime;
    endTime = vo->endTime;
    speedUpTime = vo->speedUpTime;
    isHelp = vo->isUseHelp() > 0;
}

// The elapsed seconds are ignored: the time left is worked out anew from the `HeartBeat` clock
// each frame, so skipped frames cause no drift.
void MainUiTimeQueueItem::advanceTime(double) {
    if (!_countdown) return;
    const double now = double(HeartBeat::getInstance().systemDate());
    _countdown->setText(engine::TimerUtils::getDayAndTime(now, (double(endTime) - speedUpTime) * 1000));
    // The clock is in milliseconds, the job's times in seconds. With `endTime` 1000, `speedUpTime`
    // 100 and the clock at 850000, 1000 - 850 - 100 leaves 50 seconds.
    const double left = double(endTime) - now / 1000 - speedUpTime;
    // Fractions are cut off and an overdue job counts as 0, so `setTime` gets no negative value
    // from here.
    setTime(left > 0 ? int64_t(std::trunc(left)) : 0);
}

void MainUiTimeQueueItem::setTime(int64_t secondsLeft) {
    // The total is the job's full length, not reduced by speed-ups, so a speed-up moves the bar
    // forward. From 400 to 1000 with 150 seconds left, the ratio is 1 - 150 / 600 = 0.75. A job
    // without a positive length shows a full bar.
    const double total = double(endTime) - double(startTime);
    const double ratio = total > 0 ? 1 - double(secondsLeft) / total : 1;
    _bar->setRatio(std::clamp(ratio, 0.0, 1.0));
    uint32_t kind = TimeQueueLogic::getQueueSpeedupType(type, secondsLeft, isHelp);
    // A rally march offers the view of the war room instead of a speed-up, except on its way home,
    // where the ordinary kind stands.
    if (_vo && type == TimeQueueType::MARCH && _vo->data1 == RALLY_MARCH && subType != MARCH_GO_BACK)
        kind = SpeedupType::VIEW;
    // This runs every frame, so the text, its fitting and the skin are redone only when the kind
    // changes.
    if (kind == _kind) return;
    _kind = kind;
    _button->setText(TypeTexts::word("speedUp.type" + std::to_string(kind)));
    ButtonLabelFit::fit(*_button);
    BuildingBaseSkin::changeButtonSkin(*_button, SpeedupType::buttonSkin(kind));
}

void MainUiTimeQueueItem::stop() {
    // The flag makes a second call harmless, as when the destructor follows `dispose`.
    if (_running) {
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(this);
        _running = false;
    }
    _kind = 0;
}

// Free finish and help share one request, told apart by the kind sent along, and start the
// cool-down; items and view only open panels. Any other kind returns early and so cannot finish a
// tutorial step.
void MainUiTimeQueueItem::onButton() {
    switch (_kind) {
        case SpeedupType::FREE:
        case SpeedupType::HELP:
            TimeQueueNetLogic::getInstance().speedUp(id, _kind);
            engine::ButtonCoolDownManager::getInstatnce().coolDown(CD_FLAG);
            break;
        case SpeedupType::ITEM:
            BuildingPanelOpeners::openSpeedUpItems(id, type == TimeQueueType::MARCH ? MARCH_ITEM_SORT : 201);
            break;
        case SpeedupType::VIEW:
            openBuildingPanel(WAR_ROOM);
            break;
        default:
            return;
    }
    const std::string step = currentNoobId();
    // Of the steps this row serves, just these two are finished by the button press itself.
    if (step == "step_208" || step == "step_210") NoobManager::getInstance().finishStep(step);
}

void MainUiTimeQueueItem::onRowTap() {
    // There is no job before the first `setWords` or after `dispose`. Taps on jobs other than
    // training and forging open nothing.
    if (!_vo) return;
    // A troop-training job leads to its barracks; a forging job to the forge
    // alone, where its bar offers the speed-up and the cancel.
    if (_vo->type == TimeQueueType::ARMY && _vo->subType == TimeQueueSubType::ARMY_TRAINING)
        openBuildingPanel(BuildType::BARRACKS);
    else if (_vo->type == TimeQueueType::EQUIP)
        openBuildingPanel(BuildType::FORGE, true);
}

void MainUiTimeQueueItem::dispose() {
    // The gesture was given a shared pointer to this row and the row holds the gesture, so it is
    // disposed and dropped first to let go of both sides.
    if (_rowTap) _rowTap->dispose();
    _rowTap.reset();
    NoobManager::getInstance().remove(this);
    stop();
    // With the parts gone, `advanceTime`, `setWords`, `startStep` and `ratio` fall back on their
    // null checks.
    _vo.reset();
    _icon.reset();
    _label.reset();
    _bar.reset();
    _barBg.reset();
    _countdown.reset();
    _button.reset();
    _iconBg.reset();
    rt::Sprite::dispose();
}

}  // namespace game
