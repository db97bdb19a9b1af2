/*
 * Drives the panel of one standing building: its texts, level, picture, two buttons and the time
 * bar of its job. setBuildingData fills the view from a record, type first and then level, and
 * ends in updateProgress; bus events lead back into one of the two. Status 0 means idle, when the
 * buttons offer upgrade and removal; any other status means a job, when they offer speed-up and
 * cancel. While a job runs, the bar's callback keeps _oldType at the speed-up kind on the right
 * button, and a tap sends that same kind.
 */
#include "game/module/city/panel/BuildingMediator.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/BuildCommonCfgVo.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/mediator/ViewDestroy.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/unit/BuildUnit.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/SpeedupType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/logic/CityNetLogic.h"
#include "game/module/city/logic/TimeQueueLogic.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/utils/TimeToMoney.h"
#include "runtime/assets/AssetStore.h"

namespace game {
namespace {

// The frame's border, inside which the building picture stands.
constexpr double FRAME_INSET = 4;
constexpr double BUTTON_RAISE_IDLE = 10;
constexpr double DESTROY_DIALOG_SHARE = 0.95;
constexpr double DESTROY_DIALOG_MARGIN = 60;
constexpr double DESTROY_CONTENT_HEIGHT = 350;
constexpr double DESTROY_FONT_SHRINK = 4;

void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

// Changes the size on a copy of the label style and sets it back, so the label's other settings
// are kept.
void setFontSize(engine::JButton& button, double size) {
    rt::PackTextStyle style = button.labelStyle();
    style.fontSize = size;
    button.setLabelStyle(style);
}

bool isPlot(uint32_t type) {
    return type == BuildType::CITY_INSIDE_BLANK || type == BuildType::CITY_OUTSIDE_BLANK;
}

}  // namespace

BuildingMediator::BuildingMediator() : BuildingMediator(engine::SkinBase::create<BuildingBaseSkin>()) {}

BuildingMediator::BuildingMediator(std::shared_ptr<BuildingBaseSkin> view)
    : PanelMediator(view), _buildingView(std::move(view)) {}

void BuildingMediator::initialize() {
    PanelMediator::initialize();
    // _wired keeps a second run from adding the handlers twice. The lambdas capture a raw this, so
    // their handles are kept in members for dipsose to drop.
    if (_buildingView && _buildingView->upBtn && !_wired) {
        _wired = true;
        _upListener = _buildingView->upBtn->addEventListener(rt::PackButton::TRIGGERED,
                                                             [this](rt::Event&) { onClickUpHandler(); });
        _dispListener = _buildingView->dispBtn->addEventListener(
            rt::PackButton::TRIGGERED, [this](rt::Event&) { onClickDispHandler(); });
        if (auto bus = engine::Pools::eventDispatcher) {
            _busListeners.emplace_back(bus->addEventListener(
                EventType::CITY_BUILD_UPDATE_INFO, [this](rt::Event& e) { onBuildUpdate(e.data()); }));
            _busListeners.emplace_back(bus->addEventListener(EventType::MAIN_TIME_QUEUE_UPDATE,
                                                             [this](rt::Event&) { updateProgress(); }));
        }
    }
}

// Expects the index of the changed building as a uint32_t and ignores any other payload. Until a
// record is set, the city's current index stands in for the panel's own.
void BuildingMediator::onBuildUpdate(const std::any& data) {
    const auto* index = std::any_cast<uint32_t>(&data);
    if (!index) return;
    const uint32_t own = _buildingData ? _buildingData->index : CityData::currentIndex;
    if (*index != own) return;
    // The record is fetched anew and the whole panel refilled, since level, status and even the
    // type may have changed.
    if (BuildDataVo* record = CityLogic::getBuildForIndex(*index)) setBuildingData(record);
}

// Keeps a plain pointer to the record and does not own it. The pointer is stored even when the
// view is not showing, so the later handlers know their building.
void BuildingMediator::setBuildingData(BuildDataVo* value) {
    _buildingData = value;
    if (!value || !_buildingView || !_buildingView->show()) return;
    // A building that has turned into an empty plot leaves nothing to show, so the panel closes
    // itself.
    if (isPlot(value->type)) {
        closeSelf();
        return;
    }
    // The type has to be set before the level: setBuildingLevel uses it to find the highest level
    // and the picture.
    setBuildingType(value->type);
    setBuildingLevel(value->level);
    BuildingBaseSkin& view = *_buildingView;
    view.progressShow(value->status != 0);
    view.dispBtn->setEnabled(true);
    // The right button's text is set afresh below: the next frame shows the job's kind again, so
    // that the button never names one speed-up while a tap sends another.
    _oldType = 0;
    if (value->status == 0) {
        view.dispBtn->setText(TypeTexts::word("removal"));
        view.upBtn->setText(TypeTexts::word("buildUpgrade"));
        BuildingBaseSkin::changeButtonSkin(*view.upBtn, "s9_btn_Green");
        for (const auto& button : {view.dispBtn, view.upBtn}) button->setY(button->y() - BUTTON_RAISE_IDLE);
    } else {
        view.dispBtn->setText(TypeTexts::word("cannel"));
        view.upBtn->setText(TypeTexts::word("speedUp.type2"));
    }
    updateProgress();
}

// The type is stored even when its static row is missing; in that case the title and the
// description stay as they were.
void BuildingMediator::setBuildingType(uint32_t value) {
    _buildingType = value;
    auto row = CityLogic::getBuildStaticData(value);
    if (!_buildingView || !row) return;
    _buildingView->setTitle(TypeTexts::dbName(row->name));
    _buildingView->setDes(TypeTexts::dbName(row->des));
}

void BuildingMediator::setBuildingLevel(uint32_t value) {
    if (!_buildingView || !_buildingView->show()) return;
    auto common = CityLogic::getBuildStaticData(_buildingType);
    const uint32_t maxlevel = common ? common->maxlevel : 0;
    // The level is capped at the type's highest: 31 with a highest level of 30 becomes 30 and
    // turns the upgrade button off. A type without a static row has a highest level of 0, which
    // turns the button off too.
    _buildingLevel = std::min(value, maxlevel);
    BuildingBaseSkin& view = *_buildingView;
    view.upBtn->setEnabled(_buildingLevel < maxlevel);
    view.maxlevel = maxlevel;
    view.setBuildingLevel(_buildingLevel);

    auto row = CityLogic::getBuildLevelData(_buildingType, _buildingLevel);
    const auto& map = engine::Pools::isoAssetsManager;
    if (!row || !map || !map->getTexture(row->icon)) return;
    view.build->changeIcon(_buildingType, _buildingLevel);
    const double ownWidth = view.build->getWidth(), ownHeight = view.build->getHeight();
    if (ownWidth > 0) {
        // The bottom of the progress bar is the ground line on which the picture stands, whatever
        // its height.
        const double gaugeBottom = view._progressBar->y() + view._progressBar->height();
        // A picture taller than its frame at the base width is drawn smaller, centred on that width.
        const double room = view.buildRect ? gaugeBottom - view.buildRect->y() - FRAME_INSET : 0;
        // With a base width of 200, a picture of 100 x 150 gets scale 2 and would be 300 high. If
        // the room is 240, the scale drops to 1.6, and the width of 160 is centred by an offset of
        // 20. A room of 0 means no limit.
        double scale = double(_baseTWidth) / ownWidth;
        if (room > 0 && ownHeight * scale > room) scale = room / ownHeight;
        const double height = std::trunc(ownHeight * scale);
        view.build->setScaleX(scale);
        view.build->setScaleY(scale);
        view.build->setX(view._progressBar->x() + (double(_baseTWidth) - ownWidth * scale) / 2);
        view.build->setY(gaugeBottom - height);
    }
    view.dispBtn->setEnabled(row->destroycosttime > 0);
}

// Looks up the building's job by the record's id, and gives null when the queue has none. The
// panel keeps no job of its own, so the handlers ask again when they need it.
std::shared_ptr<TimeQueueVo> BuildingMediator::buildingJob() const {
    if (!_buildingData) return nullptr;
    return TimeQueueData::getInstance().getQueueDataByTargetId(_buildingData->id, TimeQueueType::BUILDING);
}

void BuildingMediator::updateProgress() {
    if (!_buildingView || !_buildingView->timeBar || !_buildingData) return;
    auto job = buildingJob();
    // The record's status and the queue's job can arrive by separate events. Both lead here, so
    // the bar starts with whichever comes last.
    if (!job || _buildingData->status == 0) return;
    ProgressTime& bar = *_buildingView->timeBar;
    bar.setIsLastLine(true);
    bar.setTotalTime(static_cast<uint32_t>(job->totalTime()));
    // The callback holds a raw this, which is why dipsose stops the bar.
    bar.start([this](double remaining) { onProgressFrame(remaining); });
    // The clock is in milliseconds, the job's start in seconds. Time won by speed-ups counts as
    // already passed: a job started 100 seconds ago with 30 seconds of speed-up stands at 130.
    const double now = double(HeartBeat::getInstance().systemDate()) / 1000.0;
    bar.setTimePass(std::llround(now - job->startTime + job->speedUpTime));
}

// Turns the remaining time into the speed-up kind that is on offer and dresses the right button
// for it.
void BuildingMediator::onProgressFrame(double remaining) {
    if (!_buildingView || !_buildingView->upBtn) return;
    auto job = buildingJob();
    if (!job) return;
    // Fractions are dropped and a negative rest counts as 0, so 59.9 becomes 59 and -0.5 becomes
    // 0.
    const int64_t left = remaining > 0 ? int64_t(std::trunc(remaining)) : 0;
    const uint32_t kind =
        TimeQueueLogic::getQueueSpeedupType(TimeQueueType::BUILDING, left, job->isUseHelp() >= 1);
    // The button is touched only when the kind changes; otherwise its text, skin and enabled state
    // would be set again on every call.
    if (kind == _oldType) return;
    _oldType = kind;
    engine::JButton& button = *_buildingView->upBtn;
    button.setText(TypeTexts::word("speedUp.type" + std::to_string(kind)));
    // setBuildingLevel turns this button off at the highest level, but a job on such a building
    // can still be sped up.
    button.setEnabled(true);
    BuildingBaseSkin::changeButtonSkin(button, SpeedupType::buttonSkin(kind));
}

// An idle building opens the upgrade panel. With a job, the tap follows _oldType, the kind the
// button shows, instead of working out a new one.
void BuildingMediator::onClickUpHandler() {
    if (!_buildingData) return;
    if (_buildingData->status == 0) {
        if (auto panel = BuildingPanelOpeners::makeUpgradePanel(_buildingData))
            dispatch(ViewManager::ADD_PANEL, panel);
        return;
    }
    auto job = buildingJob();
    if (!job) return;
    switch (_oldType) {
        case SpeedupType::FREE:
        case SpeedupType::HELP:
            TimeQueueNetLogic::getInstance().speedUp(job->id, _oldType);
            // The panel stays open on its job: the time queue's answer releases the button.
            engine::ButtonCoolDownManager::getInstatnce().coolDown(*_buildingView->upBtn, CdFlag::TIME);
            break;
        case SpeedupType::ITEM:
            BuildingPanelOpeners::openSpeedUpItems(job->id, SPEED_UP_ITEM_SORT);
            break;
        default:
            break;  // no frame has run yet
    }
}

// An idle building leads to the removal dialog. A job of status 3 is cancelled at once, and a job
// of any other status only after the player confirms.
void BuildingMediator::onClickDispHandler() {
    if (!_buildingData) return;
    if (_buildingData->status == 0) {
        std::weak_ptr<engine::Mediator> self = weak_from_this();
        // A true result means that verifyDestroy has taken over and the callback opens the dialog
        // later; on false it is opened here. The weak pointer lets the callback do nothing if the
        // panel has gone by then.
        const bool held = CityLogic::verifyDestroy(_buildingType, [self] {
            if (auto panel = std::dynamic_pointer_cast<BuildingMediator>(self.lock()))
                panel->showDestroyAlert();
        });
        if (!held) showDestroyAlert();
        return;
    }
    auto job = buildingJob();
    if (!job) return;
    if (_buildingData->status == 3) {
        TimeQueueNetLogic::getInstance().requestRemoveQueue(job->id);
        if (_buildingView->dispBtn)
            engine::ButtonCoolDownManager::getInstatnce().coolDown(*_buildingView->dispBtn, CdFlag::TIME);
        return;
    }
    std::weak_ptr<engine::Mediator> self = weak_from_this();
    // The id is copied because the answer comes later. The request then goes out even if the panel
    // has gone; only closing the panel needs it alive.
    const UInt64 jobId = job->id;
    engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("tempWord11"),
                         engine::JAlert::OK | engine::JAlert::CANNEL, {},
                         [self, jobId](const engine::JAlertCloseEvent& e) {
                             if (e.btnType() != engine::JAlert::OK) return;
                             TimeQueueNetLogic::getInstance().requestRemoveQueue(jobId);
                             if (auto panel = std::dynamic_pointer_cast<BuildingMediator>(self.lock()))
                                 panel->closeSelf();
                         });
}

// Opens the removal dialog with two ways out and then dresses its buttons. The CANNEL flag stands
// for immediate removal and OK for the timed one; any other way of closing changes nothing.
void BuildingMediator::showDestroyAlert() {
    if (!_buildingData) return;
    const uint32_t count = ItemInfoData::getInstance().getItemNumByType(BUILDING_DESTROY_ITEM);
    const double width = engine::StageConstants::stageWidth * DESTROY_DIALOG_SHARE - DESTROY_DIALOG_MARGIN;
    auto content = std::make_shared<ViewDestroy>(width, DESTROY_CONTENT_HEIGHT, count);
    std::weak_ptr<engine::Mediator> self = weak_from_this();
    const UInt64 id = _buildingData->id;
    // Stays empty when the shop has no such goods, which keeps "no price" apart from a price of 0.
    std::optional<uint64_t> price;
    if (auto goods = ShopInfoData::getInstance().getGoodsVoByData(DESTROY_SHOP, BUILDING_DESTROY_ITEM))
        price = goods->nPrice();
    auto alert = engine::JAlert::show(
        TypeTexts::word("removal"), "", engine::JAlert::OK | engine::JAlert::CANNEL, count,
        [self, id, count, price](const engine::JAlertCloseEvent& e) {
            // With an item in stock the price does not matter: a count of 2 sends the request even
            // without a price. A refusal returns before closeSelf, so the building's panel stays
            // open.
            if (e.btnType() == engine::JAlert::CANNEL) {
                // The server prices it; with no item and no goods on sale it is not sent as if free.
                if (count == 0 && TimeToMoney::refuseWithoutPrice(price, TimeToMoney::NO_GOODS_PRICE)) return;
                CityNetLogic::getInstance().cityBuildDestroyImmediately(id);
            } else if (e.btnType() == engine::JAlert::OK)
                CityNetLogic::getInstance().cityBuildDestroy(id);
            else
                return;
            if (auto panel = std::dynamic_pointer_cast<BuildingMediator>(self.lock())) panel->closeSelf();
        },
        content);
    auto render =
        alert ? std::dynamic_pointer_cast<engine::DefaultAlertRender>(alert->itemRender()) : nullptr;
    // Only the look is skipped here; the dialog already has its texts and its close handler.
    if (!render || render->btns().size() < 2) return;
    // Buttons stand in ascending flag order: CANNEL (the immediate choice) first.
    engine::JButton& now = *render->btns()[0];
    engine::JButton& timed = *render->btns()[1];
    BuildingBaseSkin::changeButtonSkin(now, "s9_btn_Purple");
    setFontSize(now, now.labelStyle().fontSize - DESTROY_FONT_SHRINK);
    setFontSize(timed, timed.labelStyle().fontSize - DESTROY_FONT_SHRINK);
    const double buttonWidth = now.buttonWidth(), buttonHeight = now.buttonHeight();
    if (count > 0) {
        now.setText(TypeTexts::word("tempWord12"));
    } else {
        // The blank second line lifts the caption and leaves the lower half of the button to the
        // price, which is placed at half its height.
        now.setText(TypeTexts::word("ChangeNameView.buttonDes") + "\n ");
        auto money = std::make_shared<MoneyText>(buttonWidth * 2 / 3);
        if (price)
            money->setValue(double(*price));
        else
            money->valueText()->setText("");
        // Centred by the price's own width, so this has to follow setting the value.
        money->setX((buttonWidth - money->width()) / 2);
        money->setY(buttonHeight / 2);
        money->setTouchable(false);
        now.content()->addChild(money);
    }
    timed.setText(TypeTexts::word("tempWord13") + "\n ");
    // Takes the size of the first button, so the pair match and the offsets below, worked out from
    // that size, fit here too.
    timed.setSize(buttonWidth, buttonHeight);
    auto levelRow = CityLogic::getBuildLevelData(_buildingType, _buildingLevel);
    // The timed removal is shown as half the level's build time: 3600 seconds give 1800. Without a
    // level row it shows 0.
    const int64_t seconds = levelRow ? int64_t(levelRow->buildcosttime / 2) : 0;
    auto duration = std::make_shared<MoneyText>(buttonWidth * 2 / 3, "img_Money");
    duration->setUrl("pic/time.img");
    duration->valueText()->setText(TimeUtils::convertStringToDate4(seconds));
    duration->setX((buttonWidth - duration->width()) / 2);
    duration->setY(buttonHeight / 2);
    duration->setTouchable(false);
    timed.content()->addChild(duration);
}

// Asks through the event bus to be removed instead of disposing itself. shared_from_this needs a
// shared_ptr that already owns the mediator, so this cannot be called from a constructor.
void BuildingMediator::closeSelf() {
    dispatch(ViewManager::REMOVE_PANEL, std::static_pointer_cast<engine::Mediator>(shared_from_this()));
}

// The listeners go first, and the bar is stopped while the view can still be reached, so that no
// callback comes back into a mediator without its view.
void BuildingMediator::dipsose() {
    _upListener.reset();
    _dispListener.reset();
    _busListeners.clear();
    if (_buildingView && _buildingView->timeBar) _buildingView->timeBar->stop();
    _buildingView.reset();
    PanelMediator::dipsose();
}

}  // namespace game
