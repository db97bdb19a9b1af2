/*
 * Lays out the academy panel: research bars on top and the category list in the space they leave.
 * `initialize` builds and fills the list once; `updateProgress` then redraws the bars from the
 * time queues and moves and resizes the list to match. `_jobs` remembers which job each bar last
 * showed, and the bar's buttons read it when tapped. The skin is also registered as a tutorial
 * step from `initialize` until `dispose`, and `startStep` freezes scrolling until the framed row
 * is tapped.
 */
#include "game/module/academy/view/AcademySkin.h"

#include <algorithm>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/TechTreeTypeCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/MyStaticData.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TechTreeType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/academy/view/AcdemyList.h"
#include "game/module/academy/view/AcdemyListItem.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr double BAR_GAP = 5;
constexpr uint32_t SPEED_UP_SORT = 201;

}  // namespace

AcademySkin::AcademySkin() {
    showBg = true;
}

AcademySkin::~AcademySkin() = default;

void AcademySkin::initialize() {
    BuildingBaseSkin::initialize();
    const double width = containerViewWidth();
    // The full list height, used while no bar is shown; `updateProgress` subtracts from it. The
    // floor of 1 keeps the size positive on a very low panel.
    _listHeight = std::max(1.0, double(containerViewHeight()) - TOP - LIST_MARGIN);
    _list = std::make_shared<AcdemyList>(width - 2 * LIST_MARGIN, _listHeight);
    _list->setX(LIST_MARGIN);
    _list->setY(TOP);
    _container->addChild(_list);
    std::vector<uint32_t> ids;
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->techTreeType) ids.push_back(entry.row->id);
    // The rows follow ascending id, whatever order the table yields.
    std::sort(ids.begin(), ids.end());
    std::vector<std::any> values(ids.begin(), ids.end());
    _list->setDatas(std::move(values));
    // Needs `_list`, without which it returns at once.
    updateProgress();
    NoobManager::getInstance().add(this);
}

// Builds a bar on first use and keeps it for later jobs. The handlers capture the index, not the
// job, so a reused bar acts on the job it shows now.
ButtonProgress& AcademySkin::barAt(size_t index) {
    auto& bar = _bars.at(index);
    if (!bar) {
        bar = std::make_unique<ButtonProgress>(_container, uint32_t(containerViewWidth() - 2 * BAR_X),
                                               uint32_t(ButtonProgress::BAR_HEIGHT));
        bar->initUI();
        bar->setX(uint32_t(BAR_X));
        bar->cannelHandler = [this, index] { onCancel(index); };
        bar->addHandler = [this, index] { onSpeedUp(index); };
    }
    return *bar;
}

// Judged by the cancel button's visibility; a bar that was never built counts as not shown.
bool AcademySkin::barShown(size_t index) const {
    const auto& bar = _bars.at(index);
    return bar && bar->cannelBtn() && bar->cannelBtn()->visible();
}

void AcademySkin::showJob(size_t index, const std::shared_ptr<const TimeQueueVo>& job) {
    ButtonProgress& bar = barAt(index);
    // The second bar stands below the first: with a first bar 60 high, at 20 + 60 + 5 = 85.
    bar.setY(uint32_t(index == 0 ? TOP : TOP + double(barAt(0).height()) + BAR_GAP));
    bar.show(job);
    _jobs[index] = job;
    // The name carries the level being researched, one above `data2`: a value of 4 gives level 5.
    // The sum is made in 64 bits so that the largest 32-bit value does not wrap to 0.
    const std::string name = TechTreeType::getName(job->data1) + " " + TypeTexts::word("Z_LV") +
                             std::to_string(uint64_t(job->data2) + 1);
    if (const auto& time = bar.timeProgress())
        time->setTrunWords(std::vector<std::string>{name, TypeTexts::word("academy.academySkin.des1")});
}

void AcademySkin::updateProgress() {
    if (!_list) return;
    const TimeQueueData::List jobs = TimeQueueData::getInstance().getQueueByTypes(TimeQueueType::TECH);
    // All bars are hidden first, so a job that has ended leaves none behind; `showJob` brings back
    // those still needed.
    for (size_t i = 0; i < _bars.size(); ++i)
        if (_bars[i]) _bars[i]->hide();
    if (jobs.empty()) {
        _list->setY(TOP);
        _list->setVisibeRect(_list->viewRect().width, _listHeight);
        return;
    }
    showJob(0, jobs[0]);
    double bottom = TOP + barAt(0).height();
    if (jobs.size() == 2) {
        showJob(1, jobs[1]);
        bottom += BAR_GAP + barAt(1).height();
    }
    // With one bar 60 high, `bottom` is 80, so the list starts at 85 and loses 65 of its height,
    // keeping its lower edge in place.
    _list->setY(bottom + BAR_GAP);
    _list->setVisibeRect(_list->viewRect().width, std::max(1.0, _listHeight - (bottom + BAR_GAP - TOP)));
}

void AcademySkin::onCancel(size_t index) {
    auto job = _jobs.at(index);
    if (!job) return;
    // The answer may come after the bar has changed or the skin is gone, so the callback holds the
    // job's id and a weak button reference instead of `this`.
    const UInt64 id = job->id;
    std::weak_ptr<engine::JButton> button = _bars.at(index) ? _bars.at(index)->cannelBtn() : nullptr;
    engine::JAlert::show(TypeTexts::word("academy.upLvl.academyUplevMeditor.academyUplevMeditor1"),
                         TypeTexts::word("academy.upLvl.academyUplevMeditor.academyUplevMeditor2"),
                         engine::JAlert::YES | engine::JAlert::NO, {},
                         [id, button](const engine::JAlertCloseEvent& e) {
                             if (e.btnType() != engine::JAlert::YES) return;
                             TimeQueueNetLogic::getInstance().requestRemoveQueue(id);
                             // The bar stays until the job goes: the answer releases the button.
                             if (auto held = button.lock())
                                 engine::ButtonCoolDownManager::getInstatnce().coolDown(*held, CdFlag::TIME);
                         });
}

void AcademySkin::onSpeedUp(size_t index) {
    if (auto job = _jobs.at(index)) BuildingPanelOpeners::openSpeedUpItems(job->id, SPEED_UP_SORT);
}

// Returns false while two or fewer rows are shown or the second cannot be had, and true once the
// tap listener is set.
bool AcademySkin::startStep(const std::string& style) {
    if (!_list || _list->shownCount() <= 2) return false;
    auto row = _list->itemAt(1);
    if (!row) {
        _list->setVerticalScrollPosition(0);  // the second row back into view
        row = _list->itemAt(1);
    }
    if (!row) return false;
    if (const rt::DisplayObject* stage = row->stage()) {
        // A row cut off by the list's window is framed where it shows, so that a tap in the frame reaches it.
        const rt::Point corner = _list->localToGlobal({0, 0});
        // Window and row bounds are both in stage coordinates, which the intersection needs.
        const rt::Rectangle window{corner.x, corner.y, _list->viewRect().width, _list->viewRect().height};
        NoobView::showArrowRect(row->getBounds(stage).intersection(window), style);
    }
    // The arrow stays on the row: the list stops scrolling, and its rows still take taps.
    _list->setVerticalScrollPolicy(rt::ScrollPolicy::OFF);
    // One tap ends the step: the listener goes, scrolling returns, and only then is the step
    // reported as finished.
    _noobListener = row->addEventListener(AcdemyListItem::TRIGGERED, [this](rt::Event&) {
        _noobListener.reset();
        if (_list) _list->setVerticalScrollPolicy(rt::ScrollPolicy::AUTO);
        NoobManager::getInstance().finishStep("step_203");
    });
    return true;
}

// Only stored; `onHelp` reads the pair when the help page opens.
void AcademySkin::setHelpSubject(uint32_t level, uint32_t type) {
    _helpLevel = level;
    _helpType = type;
}

void AcademySkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _helpLevel, _helpType, DeatilSuspender::GENERAL_PAGE, 0);
}

// Leaves the tutorial manager first, as that was given a raw pointer to this skin. Clearing
// `_list` also turns a later `updateProgress` into a no-op.
void AcademySkin::dispose() {
    NoobManager::getInstance().remove(this);
    _noobListener.reset();
    for (auto& bar : _bars)
        if (bar) bar->dispose();
    for (auto& bar : _bars) bar.reset();
    _jobs = {};
    if (_list) {
        _list->removeFromParent();
        _list->dispose();
    }
    _list.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
