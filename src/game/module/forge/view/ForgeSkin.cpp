/*
 * Shows the forge's menu and, while a job is forged, a progress bar above it. `initialize` builds
 * the menu; `showProgress` makes the bar on first use and moves the menu down, and `onOverHandler`
 * hides the bar and moves it back. `_barShown` records which of the two layouts holds, so repeated
 * calls in the same state don't lay out again. The bar's buttons look the job up when tapped
 * instead of keeping the one last shown.
 */
#include "game/module/forge/view/ForgeSkin.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "engine/display/JList.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/module/city/panel/BuildingMediator.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/view/ForgePage.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobNetLogic.h"

namespace game {

namespace {

std::shared_ptr<TimeQueueVo> forgingJob() {
    return TimeQueueData::getInstance().getQueueByType(TimeQueueType::EQUIP);
}

}  // namespace

ForgeSkin::ForgeSkin() {
    showBg = true;
}

// Here, where the progress bar's class is complete.
ForgeSkin::~ForgeSkin() = default;

void ForgeSkin::initialize() {
    BuildingBaseSkin::initialize();
    if (!_container) return;
    _menu = engine::ViewBaseSkin::create<ForgePage>(containerViewWidth(), menuHeight());
    // The menu is as wide as the content background: it stands on it, not at the column's edge.
    if (contentBg()) _menu->setX(contentBg()->x());
    placeMenu(MENU_TOP);
    _container->addChild(_menu);
    _registration = InterFaceRegistration(this);
    // The forge's tutorial step is saved once per player.
    if (!NoobData::fogCmpl) {
        // The flag is raised before the request goes out, so opening the panel again doesn't send
        // the step twice.
        NoobData::fogCmpl = true;
        NoobNetLogic::setNoobStep(TUTORIAL_STEP);
    }
}

void ForgeSkin::showProgress(const std::shared_ptr<const TimeQueueVo>& job) {
    if (!job || !_container) return;
    // While the bar is up, an update only hands it the job; the caption words and the menu's place
    // stay as they were set at the showing.
    if (_barShown && _bar) {
        _bar->show(job);
        return;
    }
    _barShown = true;
    if (!_bar) {
        // Content 600 wide gives a bar of 600 - 2 * 20 = 560. The bound comes before the cast,
        // since a negative double has no defined value as `uint32_t`.
        const auto width = uint32_t(std::max(1.0, double(containerViewWidth()) - 2 * BAR_SIDE));
        // The bar's callbacks hold a bare `this`, which relies on the skin owning the bar and
        // dropping it in `dispose`.
        _bar = std::make_unique<ButtonProgress>(_container, width, uint32_t(ButtonProgress::BAR_HEIGHT),
                                                [this](rt::Event&) { onOverHandler(); });
        _bar->initUI(BAR_ICON_PADDING);
        _bar->setX(uint32_t(BAR_SIDE));
        // A bar 40 high stands at (60 - 40) / 2 = 10; one taller than the strip starts at 0.
        _bar->setY(uint32_t(std::max(0.0, (BAR_STRIP - double(_bar->height())) / 2)));
        _bar->cannelHandler = [this] { onCancel(); };
        _bar->addHandler = [this] { onSpeedUp(); };
        if (_bar->cannelBtn()) _bar->cannelBtn()->setName(CANCEL_NAME);
        if (_bar->addBtn()) _bar->addBtn()->setName(SPEED_UP_NAME);
    }
    _bar->show(job);
    if (const auto& time = _bar->timeProgress()) {
        auto row = ForgeLogic::getEquipIdVo(job->data1);
        const std::string name = row ? TypeTexts::dbName(row->tpeyName) : std::string();
        time->setTrunWords(std::vector<std::string>{TypeTexts::word("forge.forging"), name + " X 1"});
    }
    placeMenu(double(_bar->y()) + BAR_STRIP);
}

void ForgeSkin::onOverHandler() {
    if (!_barShown) return;
    // The flag falls before `hide`, so a call that came back here from the bar would return at
    // once.
    _barShown = false;
    placeMenu(MENU_TOP);
    if (_bar) _bar->hide();
}

double ForgeSkin::menuHeight() const {
    return std::max(1.0, double(containerViewHeight()) - MENU_SHORTENING);
}

// With content 800 high, `menuHeight` is 760 and the list ends at 20 + 760 = 780. For a bar at y
// 10 the top becomes 70 and the list 760 - 50 = 710 high, which again ends at 780.
void ForgeSkin::placeMenu(double top) {
    if (!_menu) return;
    _menu->setY(top);
    // Moved down, the menu still ends where it does at the top, above the bottom band: every row can be
    // scrolled into view.
    if (const auto& list = _menu->list()) list->setHeight(std::max(1.0, menuHeight() - (top - MENU_TOP)));
}

void ForgeSkin::onSpeedUp() {
    if (auto job = forgingJob())
        BuildingPanelOpeners::openSpeedUpItems(job->id, BuildingMediator::SPEED_UP_ITEM_SORT);
}

void ForgeSkin::onCancel() {
    auto job = forgingJob();
    if (!job) return;
    // The job as it was when asked: the server's answer decides if it has ended since.
    const UInt64 id = job->id;
    // The dialog can outlast the panel, so its callback holds the id by value and the button
    // weakly, and never touches `this`. A confirmed cancel is still sent after the panel has
    // closed; only the button's cool-down is then skipped.
    std::weak_ptr<engine::JButton> button = _bar ? _bar->cannelBtn() : nullptr;
    engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("forge.alert2"),
                         engine::JAlert::OK | engine::JAlert::CANNEL, {},
                         [id, button](const engine::JAlertCloseEvent& e) {
                             if (e.btnType() != engine::JAlert::OK) return;
                             TimeQueueNetLogic::getInstance().requestRemoveQueue(id);
                             // The bar stays until the job goes: the answer releases the button.
                             if (auto held = button.lock())
                                 engine::ButtonCoolDownManager::getInstatnce().coolDown(*held, CdFlag::TIME);
                         });
}

void ForgeSkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void ForgeSkin::dispose() {
    _registration.reset();
    // The bar's countdown ends with the panel.
    if (_bar) {
        // The bar goes before the base is disposed, because it was built on the base's container.
        _bar->hide();
        _bar->dispose();
    }
    _bar.reset();
    _barShown = false;
    if (_menu) {
        _menu->removeFromParent();
        _menu->dispose();
    }
    _menu.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
