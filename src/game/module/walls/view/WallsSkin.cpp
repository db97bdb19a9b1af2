/*
 * Lays out and runs the wall's panel. initialize picks the normal or the compact geometry, builds
 * both tabs with their pages and ends in onTabChange, which binds the trap taps and brings up the
 * bar of a running job. Jobs are looked up afresh in TimeQueueData at each use, so the panel
 * itself keeps only widgets and the building's level. The training bar and its header are made by
 * the first showProgress and dropped together by removeTrainingBar; after either, placeTabs refits
 * the tabs and the page heights.
 */
#include "game/module/walls/view/WallsSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/others/JNameItem.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/ArmyType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/barback/view/BarbackItem.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/hospital/logic/HospitalNetLogic.h"
#include "game/module/hospital/view/HospitalFeeBlock.h"
#include "game/module/walls/logic/WallLogic.h"
#include "game/module/walls/view/ProgressTabButton.h"
#include "game/module/walls/view/WallSummonPage.h"
#include "game/module/walls/view/WallsHospitalPage.h"
#include "game/module/walls/view/WallsPage.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr const char* HEADER_SKIN = "img_LianMengBiaoTou";
constexpr double HEADER_GAP = 30;
constexpr double BAR_SIDE = 20;
// The compact layout: the row of tabs (the fee block's height without its
// title), the narrowest room for it, and the gaps around the strip.
const double COMPACT_ROW = HospitalFeeBlock::heightFor(HospitalFeeBlock::Title::None);
constexpr double COMPACT_MIN_WIDTH = 560;
constexpr double COMPACT_BAR_INSET = 8;
constexpr double TAB_GAP = 4;
constexpr double STRIP_GAP = 6;

// Callers take null to mean that no traps are being trained.
std::shared_ptr<const TimeQueueVo> trainingJob() {
    return TimeQueueData::getInstance().getQueueByType(TimeQueueType::ARMY, TimeQueueSubType::WALL_TRAINING);
}

std::shared_ptr<const TimeQueueVo> repairJob() {
    return TimeQueueData::getInstance().getQueueByType(TimeQueueType::RECORVER,
                                                       TimeQueueSubType::WALL_RECORVER);
}

}  // namespace

WallsSkin::WallsSkin() {
    showBg = true;
}

// Defined here because the header only forward-declares ButtonProgress, and destroying the
// unique_ptr needs the full type.
WallsSkin::~WallsSkin() = default;

void WallsSkin::initialize() {
    BuildingBaseSkin::initialize();
    const double width = containerViewWidth();
    const double height = containerViewHeight();
    const double header = engine::SkinAssets::image(HEADER_SKIN)->height();
    // The list height the normal layout would leave with the training header up, even if none is
    // up now, so that a training started later still finds room. With a header 50 high, a room of
    // 400 leaves 400 - 100 - 80 - 55 - 10 = 155 and stays normal; a room of 380 leaves 135, under
    // 140, and goes compact if it is at least 560 wide.
    const double standardList =
        height - TAB_HEIGHT - (header + HEADER_GAP) - WallsPage::INNER_TAB_HEIGHT - 10;
    _compact = standardList < WallsPage::MIN_LIST_HEIGHT && width >= COMPACT_MIN_WIDTH;
    const double tabWidth = _compact ? COMPACT_TAB_WIDTH : width / 2;
    const double tabHeight = _compact ? COMPACT_ROW : TAB_HEIGHT;
    const double inset = _compact ? COMPACT_BAR_INSET : ProgressTabButton::BAR_INSET;
    _trapsTab = std::make_shared<ProgressTabButton>(
        tabWidth, tabHeight, TypeTexts::word("buildCommonname002.bigTabBtnName1") + "\n ", 0, 0, inset);
    _repairTab = std::make_shared<ProgressTabButton>(
        tabWidth, tabHeight, TypeTexts::word("buildCommonname002.bigTabBtnName2") + "\n ", 0, 0, inset);
    // Compact: the pages take the whole room, their tops kept clear of the tabs' row.
    const double pageHeight = std::max(1.0, _compact ? height : height - TAB_HEIGHT);
    _trapsPage = std::make_shared<WallsPage>(width, pageHeight);
    // The repair page has the traps page's room: less would leave the short
    // panels no row for its list.
    _repairPage = std::make_shared<WallsHospitalPage>(width, pageHeight);
    // The level may have been set while there were no tabs; setBuildingLevel then only stores it.
    _repairPage->setLev(_buildLevel);
    if (_compact) {
        // Two tabs, the gap between them and the gap before the strip: 240 + 4 + 6 = 250.
        _stripX = 2 * COMPACT_TAB_WIDTH + TAB_GAP + STRIP_GAP;
        _trapsPage->setCompact(COMPACT_ROW + STRIP_GAP);
        _repairPage->setCompact(COMPACT_ROW + STRIP_GAP, _stripX);
    }
    _tabs = std::make_shared<engine::JTabButtonPage>(_compact ? TAB_GAP : 0);
    _container->addChild(_tabs);
    // The order fixes the tab indices: traps 0, repair 1, which repairSelected relies on.
    _tabs->addButtonsAndPages({_trapsTab, _repairTab}, {_trapsPage, _repairPage});
    if (_compact) {
        _tabs->movePageTo(0, -COMPACT_ROW);
        // The tabs over the pages' empty corner, where taps reach them.
        _tabs->swapBtnsAndPage();
    } else {
        _tabs->movePageTo();
    }
    // Hears only the changes made from here on, so the first set-up is the direct onTabChange call
    // below.
    _tabListener = _tabs->addEventListener("change", [this](rt::Event&) { onTabChange(); });
    _registration = InterFaceRegistration(this);
    onTabChange();
}

bool WallsSkin::repairSelected() const {
    // False while there are no tabs, before initialize and after dispose.
    return _tabs && _tabs->selectedIndex() == REPAIR_TAB;
}

void WallsSkin::setBuildingLevel(uint32_t level) {
    BuildingBaseSkin::setBuildingLevel(level);
    _buildLevel = level;
    if (!_trapsTab) return;
    // Both bars are measured against the same capacity.
    const uint32_t capacity = WallLogic::getInstance().getMaxWallNum(level);
    _trapsTab->setMax(capacity);
    _repairTab->setMax(capacity);
    // Cleared first because the branch below that asks for the damaged list leaves the bar
    // untouched; updateWall(0) can fill it later.
    _repairTab->setValue(0);
    if (_repairPage) _repairPage->setLev(level);
    _trapsTab->setValue(WallLogic::getInstance().getTotalIndex());
    // The damaged list comes once per login; until it has, the repair bar reads 0.
    if (std::isnan(CureRepairData::getInstance().totalWallNum()))
        HospitalNetLogic::pushHurtArmy();
    else
        _repairTab->setValue(WallLogic::getInstance().getDamagedNum());
}

// The trap taps are listened to only while the traps tab is selected, and each branch finds the
// job of its own tab anew.
void WallsSkin::onTabChange() {
    if (!_tabs) return;
    if (!repairSelected()) {
        // Only the traps tab's tiles open the training pop-up.
        _tapListener = _trapsPage->addEventListener(JNameItem::CILCK, [this](rt::Event& e) {
            // The pointer form of any_cast gives null for an event with other data, which is then
            // ignored instead of throwing.
            if (const auto* tap = std::any_cast<BarbackItem::Tap>(&e.data())) onTrapTap(tap->id);
        });
        // Without a job, onOverHandler takes down a leftover bar and refits the tabs either way.
        if (auto queue = trainingJob())
            showProgress(queue);
        else
            onOverHandler();
        return;
    }
    _tapListener.reset();
    if (!_repairPage) return;
    // Compact: the strip beside the tabs is the repair page's.
    if (_compact) removeTrainingBar();
    // In the normal layout a training bar stays up over the repair tab too, so the tabs keep their
    // place under its header.
    placeTabs();
    if (auto queue = repairJob()) _repairPage->showProgress(queue);
}

void WallsSkin::placeTabs() {
    // Compact pages keep their room: the training bar stands beside the tabs.
    if (_compact) return;
    const double top = _header ? _header->height() : 0;
    _tabs->setY(top);
    // The tabs move down by the header's height alone, but the pages also give up the gap. With a
    // header of 50 in a room of 500, the tabs stand at 50 and the pages get 500 - 100 - 80 = 320;
    // without a header they get 400.
    const double lost = _header ? _header->height() + HEADER_GAP : 0;
    const double height = containerViewHeight();
    _trapsPage->setPageHeight(std::max(1.0, height - TAB_HEIGHT - lost));
    _repairPage->setPageHeight(std::max(1.0, height - TAB_HEIGHT - lost));
}

// Builds the header and the bar on the first call; later calls only pass the job to the bar that
// stands.
void WallsSkin::showProgress(const std::shared_ptr<const TimeQueueVo>& queue) {
    if (!queue || !_container) return;
    // The strip holds the fee block now; onTabChange shows the training job once the traps tab is
    // selected again.
    if (_compact && repairSelected()) return;
    if (!_progress) {
        const double width = containerViewWidth();
        const double left = _compact ? _stripX : 0;
        _header = engine::SkinAssets::image(HEADER_SKIN);
        _header->setX(left);
        _header->setWidth(width - left);
        if (_compact) _header->setHeight(COMPACT_ROW);
        _container->addChild(_header);
        const double side = _compact ? STRIP_GAP : BAR_SIDE;
        // At a width of 640 the bar is 640 - 0 - 40 = 600 wide in the normal layout and 640 - 250
        // - 12 = 378 in the compact one.
        _progress = std::make_unique<ButtonProgress>(_container, uint32_t(width - left - 2 * side),
                                                     uint32_t(ButtonProgress::BAR_HEIGHT),
                                                     [this](rt::Event&) { onOverHandler(); });
        _progress->initUI();
        _progress->setX(uint32_t(left + side));
        // Centred on the header. The floor of 0 matters for a bar taller than the header, whose
        // negative offset could not be cast to unsigned.
        _progress->setY(uint32_t(std::max(0.0, (_header->height() - _progress->height()) / 2)));
        _progress->cannelHandler = [this] { onCancel(); };
        _progress->addHandler = [this] { onSpeedUp(); };
        // Needed only when the header has just appeared; refreshing the bar leaves the layout as
        // it is.
        placeTabs();
    }
    _progress->show(queue);
    if (const auto& bar = _progress->timeProgress())
        bar->setTrunWords(std::vector<std::string>{
            // data1 picks the trap's name and data2 is the count, so a job of 50 reads as the name
            // followed by " x 50".
            ArmyType::getArmyNameByType(queue->data1) + " x " + std::to_string(queue->data2),
            TypeTexts::word("wallsSkin.des1")});
}

// Leaves the layout alone: both callers run placeTabs afterwards, which moves the tabs back up.
bool WallsSkin::removeTrainingBar() {
    if (!_progress) return false;
    _progress->hide();
    _progress->dispose();
    _progress.reset();
    if (_header) {
        _header->removeFromParent();
        _header->dispose();
        _header.reset();
    }
    return true;
}

// Reached from the bar's own callback, from the traps tab when no job is listed, and from a
// confirmed cancel.
void WallsSkin::onOverHandler() {
    if (!removeTrainingBar()) {
        if (_tabs) placeTabs();
        return;
    }
    // Only the layout follows: the queue may still be listed until the
    // server answers a cancel, and the next queue change re-derives the bar.
    placeTabs();
}

// Dropped while the traps tab is selected; onTabChange looks the repair job up when its tab is
// opened.
void WallsSkin::showHospitalProgress(const std::shared_ptr<const TimeQueueVo>& queue) {
    if (repairSelected() && queue && _repairPage) _repairPage->showProgress(queue);
}

void WallsSkin::overHospitalProgress() {
    if (repairSelected() && _repairPage) _repairPage->onOverHandler(false);
}

// Refreshes the traps' side only; the repair count comes through updateWall.
void WallsSkin::update() {
    if (_trapsPage) _trapsPage->update();
    if (_trapsTab) _trapsTab->setValue(WallLogic::getInstance().getTotalIndex());
}

void WallsSkin::updateWall(int32_t type) {
    if (type == 0 && _repairTab) _repairTab->setValue(WallLogic::getInstance().getDamagedNum());
}

// The free room is worked out at each tap, so the pop-up's limit follows the traps gained or lost
// since the panel opened.
void WallsSkin::onTrapTap(uint32_t armyId) {
    engine::RenderParams params{{"width", double(containerViewWidth())},
                                {"height", POPUP_HEIGHT},
                                {"layout", std::string("bottom")},
                                {"armyId", double(armyId)},
                                {"maxNum", double(WallLogic::getInstance().getFreeRoom(_buildLevel))},
                                {"isTreat", false},
                                {"backTouchable", true}};
    Suspend::showRender<WallSummonPage>(params);
}

void WallsSkin::onCancel() {
    auto queue = trainingJob();
    if (!queue) return;
    // Copied out because the answer comes later, when the queue may have changed.
    const UInt64 id = queue->id;
    // The answer may come after the panel has closed. The request needs only the copied id and
    // goes out regardless, while the bar is touched only if the sprite still lives.
    std::weak_ptr<rt::Sprite> self = std::weak_ptr<rt::Sprite>(mShow);
    engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("wallsSkin.walls4"),
                         engine::JAlert::YES | engine::JAlert::NO, {},
                         [this, self, id](const engine::JAlertCloseEvent& e) {
                             if (e.btnType() != engine::JAlert::YES) return;
                             TimeQueueNetLogic::getInstance().requestRemoveQueue(id);
                             // Ended at once; a refusal brings it back at the next queue change.
                             if (!self.expired()) onOverHandler();
                         });
}

// Looked up at the press, so nothing opens when no training job is listed.
void WallsSkin::onSpeedUp() {
    if (auto queue = trainingJob()) BuildingPanelOpeners::openSpeedUpItems(queue->id, 201);
}

void WallsSkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void WallsSkin::dispose() {
    // The registration and the listeners go first, so that no update or tab change reaches the
    // panel while its widgets are taken apart.
    _registration.reset();
    _tabListener.reset();
    _tapListener.reset();
    if (_progress) _progress->dispose();
    _progress.reset();
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    // With the pointers cleared, a late update, updateWall or onOverHandler ends at its null
    // checks.
    _tabs.reset();
    _trapsPage.reset();
    _repairPage.reset();
    _trapsTab.reset();
    _repairTab.reset();
    _header.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
