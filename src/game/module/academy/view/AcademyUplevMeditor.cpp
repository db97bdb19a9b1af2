/*
 * Drives the panel of one research: the record handed in selects the research and its next level,
 * and the configuration rows of both fill the view with texts, times and a gold price. A matching
 * job in the research time queue switches the view to its running state and starts the time bar,
 * whose frames relabel the study button with the speed-up kind that applies. That kind and the
 * view's running flag decide what a tap sends. The research id has to be stored before the level,
 * because the level row is looked up by both.
 */
#include "game/module/academy/view/AcademyUplevMeditor.h"

#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/SkinBase.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/SpeedupType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/logic/AcademyNetLogic.h"
#include "game/module/academy/logic/AcademyUplevLogic.h"
#include "game/module/academy/view/AcademyUplevSkin.h"
#include "game/module/academy/view/AcdemyDeatilMediator.h"
#include "game/module/city/logic/TimeQueueLogic.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/utils/TimeToMoney.h"

namespace game {

namespace {

constexpr uint32_t SPEED_UP_ITEM_SORT = 201;

// Does nothing without an event bus, so the callers below need no check of their own.
void dispatch(const char* type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

}  // namespace

AcademyUplevMeditor::AcademyUplevMeditor()
    : AcademyUplevMeditor(engine::SkinBase::create<AcademyUplevSkin>()) {}

// The base takes its copy of the pointer before the member is moved into, so both share one view.
AcademyUplevMeditor::AcademyUplevMeditor(std::shared_ptr<AcademyUplevSkin> view)
    : PanelMediator(view), _researchView(std::move(view)) {}

void AcademyUplevMeditor::initialize() {
    PanelMediator::initialize();
    // Without a study button nothing is subscribed, not even the queue event. dispBtn is taken to
    // exist whenever upBtn does.
    if (!_researchView || !_researchView->upBtn) return;
    // The handlers capture this, so their handles are kept in _listeners and dropped first in
    // dipsose.
    _listeners.emplace_back(
        _researchView->upBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onStudy(); }));
    _listeners.emplace_back(_researchView->dispBtn->addEventListener(rt::PackButton::TRIGGERED,
                                                                     [this](rt::Event&) { onStudyNow(); }));
    if (auto bus = engine::Pools::eventDispatcher)
        _listeners.emplace_back(bus->addEventListener(EventType::MAIN_TIME_QUEUE_UPDATE,
                                                      [this](rt::Event&) { checkRunning(true); }));
}

void AcademyUplevMeditor::setTechItemData(const TechItemVo& record) {
    _record = record;
    setBuildingType(record.id);
    // The record holds the level reached, the panel the one to research: a record at level 3 fills
    // the panel for level 4.
    setBuildingLevel(record.level + 1);
    checkRunning(false);
}

// The id is stored before the checks, so the queue lookup in checkRunning works even when the
// research has no configuration row.
void AcademyUplevMeditor::setBuildingType(uint32_t techId) {
    _techId = techId;
    if (!_researchView) return;
    auto common = AcademyLogic::getTechTreeCommCfgVo(techId);
    if (!common) return;
    if (_panel) _panel->setTitle(TypeTexts::dbName(common->name));
    _researchView->setDes(TypeTexts::dbName(common->des));
    _researchView->setPicture(common->catalog + "/" + common->icon + ".img");
    _researchView->maxlevel = common->maxlevel;
}

void AcademyUplevMeditor::setBuildingLevel(uint32_t level) {
    _level = level;
    if (!_researchView) return;
    _researchView->setBuildingLevel(level);
    auto row = AcademyLogic::getTechLevelData(_techId, level);
    // Without a row for this level the times, the price and the page stay as they were; the level
    // number has already changed.
    if (!row) return;
    const uint64_t reduced = AcademyUplevLogic::reducedTime(row->usertime);
    _researchView->setOldTime(TimeUtils::convertStringToDate4(row->usertime));
    _researchView->setNowTime(TimeUtils::convertStringToDate4(int64_t(reduced)));
    _researchView->setBuildnowspend(AcademyUplevLogic::timeGold(row->usertime));
    // Comes last because the page evaluates as soon as it gets the row, and its answer can redraw
    // the price, which needs the time gold set above.
    _researchView->setStaticVo(row);
}

void AcademyUplevMeditor::checkRunning(bool onQueueChange) {
    if (!_researchView) return;
    auto job = TimeQueueData::getInstance().getQueueDataByTargetId(UInt64(_techId, 0),
                                                                   AcademyUplevLogic::RESEARCH_QUEUE);
    if (!job) {
        // A queue change without this job closes the panel, even if the research had not been
        // started from it. On the first filling a missing job is normal and leaves the study
        // controls in place.
        if (onQueueChange) close();
        return;
    }
    if (job->data1 != _techId) return;
    _queueId = job->id;
    // Sets the running state before the time bar is looked at, so the buttons change even when
    // there is no bar to start.
    _researchView->setIsThisUpData(true);
    ProgressTime* bar = _researchView->timeBar.get();
    if (!bar) return;
    bar->setIsLastLine(true);
    bar->setTotalTime(uint32_t(job->totalTime()));
    bar->start([this](double remaining) { onProgressFrame(remaining); });
    // Moves the bar to the time already passed, so a job of 600 whose panel opens after 150 shows
    // 150 passed and does not begin again at 0.
    bar->setTimePass(std::llround(double(job->elapsedTime(TimeQueueVo::now()))));
}

void AcademyUplevMeditor::onProgressFrame(double remaining) {
    if (!_researchView || !_researchView->upBtn) return;
    // Looked up by id on each frame: once the job has left the queue the button stays as it is,
    // and closing is left to the queue event.
    auto job = TimeQueueData::getInstance().getQueueDataById(_queueId);
    if (!job) return;
    // Cuts fractions and lifts negative values to 0: 59.9 counts as 59 and -0.2 as 0.
    const int64_t left = remaining > 0 ? int64_t(std::trunc(remaining)) : 0;
    const uint32_t kind =
        TimeQueueLogic::getQueueSpeedupType(AcademyUplevLogic::RESEARCH_QUEUE, left, job->isUseHelp() >= 1);
    // Text and skin are rewritten only when the kind changes. _oldType starts at 0, so the first
    // frame that yields another kind writes them.
    if (kind == _oldType) return;
    _oldType = kind;
    engine::JButton& button = *_researchView->upBtn;
    button.setText(TypeTexts::word("speedUp.type" + std::to_string(kind)));
    BuildingBaseSkin::changeButtonSkin(button, SpeedupType::buttonSkin(kind));
}

void AcademyUplevMeditor::onStudy() {
    // Closing every panel disposes this one: the view is held for the tutorial's end.
    const auto view = _researchView;
    if (!view) return;
    if (view->isThisUpData()) {
        // Acts on the kind last written to the button, so the tap does what its label says even if
        // the remaining time has since crossed a limit.
        switch (_oldType) {
            case SpeedupType::FREE:
            case SpeedupType::HELP:
                TimeQueueNetLogic::getInstance().speedUp(_queueId, _oldType);
                // The panel stays open on its research: the time queue's answer releases the button.
                if (view->upBtn)
                    engine::ButtonCoolDownManager::getInstatnce().coolDown(*view->upBtn, CdFlag::TIME);
                break;
            case SpeedupType::ITEM:
                BuildingPanelOpeners::openSpeedUpItems(_queueId, SPEED_UP_ITEM_SORT);
                break;
            default:
                break;  // no frame has run yet
        }
    } else {
        AcademyNetLogic::study(_techId);
        // The request goes out first because it reads _techId; after this dispatch only the local
        // view may be used, no member.
        dispatch(ViewManager::REMOVE_ALL_PANEL);
    }
    // Reached from both branches, so opening the item list also ends the tutorial step. It has no
    // effect unless startStep armed the view.
    view->finishNoob();
}

void AcademyUplevMeditor::onStudyNow() {
    if (!_researchView) return;
    if (_researchView->isThisUpData()) {
        // The alert can be answered after this panel is gone, so its handler takes the queue id by
        // value and the button weakly, and does not capture this.
        const UInt64 queueId = _queueId;
        std::weak_ptr<engine::JButton> button = _researchView->dispBtn;
        engine::JAlert::show(TypeTexts::word("academy.upLvl.academyUplevMeditor.academyUplevMeditor1"),
                             TypeTexts::word("academy.upLvl.academyUplevMeditor.academyUplevMeditor2"),
                             engine::JAlert::YES | engine::JAlert::NO, {},
                             [queueId, button](const engine::JAlertCloseEvent& e) {
                                 if (e.btnType() != engine::JAlert::YES) return;
                                 TimeQueueNetLogic::getInstance().requestRemoveQueue(queueId);
                                 // The panel stays until the job goes: the answer releases the button.
                                 if (auto held = button.lock())
                                     engine::ButtonCoolDownManager::getInstatnce().coolDown(*held,
                                                                                            CdFlag::TIME);
                             });
        return;
    }
    // Without a shop price the gold cannot be checked: the study is refused, not sent for free.
    if (TimeToMoney::cannotPay(_researchView->buildnowspend())) return;
    AcademyNetLogic::studyImmediately(_techId);
    dispatch(ViewManager::REMOVE_ALL_PANEL, std::vector<PanelClass>{PanelClass::of<AcdemyDeatilMediator>()});
}

void AcademyUplevMeditor::close() {
    // Only asks for the removal by panel class; the listeners and the view are released in
    // dipsose.
    dispatch(ViewManager::REMOVE_PANEL, PanelClass::of<AcademyUplevMeditor>());
}

void AcademyUplevMeditor::dipsose() {
    // Listeners and time bar both call back into this object, so they are silenced before the view
    // is released and the base cleans up.
    _listeners.clear();
    if (_researchView && _researchView->timeBar) _researchView->timeBar->stop();
    _researchView.reset();
    PanelMediator::dipsose();
}

}  // namespace game
