/*
 * Builds the hospital panel and switches it between choosing units and showing a running
 * treatment. The page reports its totals and tile taps by events; the view keeps the chosen and
 * total counts, and the fee block and buttons are refreshed from them and from the page's plan. A
 * treat button sends the plan's types and counts, and the treatment look starts later, when a
 * recovery job is shown. `_isBuilding` marks that look and blocks choosing and treating until the
 * job ends or is cancelled.
 */
#include "game/module/hospital/view/HospitalSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "game/common/HospitalLogic.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/others/JNameItem.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/hospital/logic/HospitalNetLogic.h"
#include "game/module/hospital/view/CureButtons.h"
#include "game/module/hospital/view/CurePlanSteps.h"
#include "game/module/hospital/view/HospitalCuringPage.h"
#include "game/module/hospital/view/HospitalFeeBlock.h"
#include "game/module/hospital/view/HospitalItem.h"
#include "game/module/hospital/view/HospitalPage.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr uint32_t CAPACITY_EFFECT = 2306;
constexpr double SIDE = 20;
constexpr double BAR_HEIGHT = 24;
constexpr double BUTTON_HEIGHT = 58;
constexpr double BUTTON_GAP = 15;
constexpr double BUTTON_BOTTOM = 10;
constexpr double LIST_GAP = 6;
// A row of tiles; a shorter list in the standard layout takes the compact one.
constexpr double MIN_LIST_HEIGHT = 140;
// The compact layout: the narrowest grid of four tiles.
constexpr double MIN_GRID_WIDTH = 440;
constexpr double COMPACT_BUTTON_GAP = 6;

// Looked up afresh at each use instead of being kept, since the job may have ended since the last
// look; callers do nothing when there is none.
std::shared_ptr<const TimeQueueVo> recoveryJob() {
    return TimeQueueData::getInstance().getQueueByType(TimeQueueType::RECORVER,
                                                       TimeQueueSubType::HOSPITAL_RECORVER);
}

}  // namespace

HospitalSkin::HospitalSkin() {
    showBg = true;
}

HospitalSkin::~HospitalSkin() = default;

// The order matters: the fee block's height sets the top of the list, and in the compact layout
// the list's width and the chosen total's place set the button column.
void HospitalSkin::initialize() {
    BuildingBaseSkin::initialize();
    _capacity = CityLogic::getBuildTypeAddEffctNum(BuildType::HOSPITAL, CAPACITY_EFFECT);
    HospitalLogic::getInstance().resetRemain();
    const double width = containerViewWidth();
    const double height = containerViewHeight();
    // The list height the standard layout would leave. With a panel height of 400 and a fee block
    // of 180 it is 400 - 10 - 58 - 6 - 186 = 140, just enough to stay standard; at 399 the list
    // falls short.
    const double standardList = height - BUTTON_BOTTOM - BUTTON_HEIGHT - LIST_GAP -
                                (HospitalFeeBlock::heightFor(HospitalFeeBlock::Title::Above) + LIST_GAP);
    // The compact layout also needs a width of 440 + 40 + 100 = 580, which leaves at least 120 for
    // the button column. A short but narrower panel keeps the standard layout with a low list.
    _compact = standardList < MIN_LIST_HEIGHT && width >= MIN_GRID_WIDTH + 2 * SIDE + 100;
    _feeBlock = std::make_shared<HospitalFeeBlock>(
        width, _compact ? HospitalFeeBlock::Title::Beside : HospitalFeeBlock::Title::Above);
    _container->addChild(_feeBlock);
    _listY = _feeBlock->getHeight() + LIST_GAP;
    double buttonsTop = height - BUTTON_BOTTOM - BUTTON_HEIGHT;
    _listWidth = width;
    if (_compact) {
        // At width 580, 70 percent is 406, so the grid minimum of 440 wins and the column gets 580
        // - 20 - 440 = 120.
        _listWidth = std::max(MIN_GRID_WIDTH, std::floor(width * 0.7));
        _listHeight = std::max(1.0, height - BUTTON_BOTTOM - _listY);
    } else {
        _listHeight = std::max(1.0, buttonsTop - LIST_GAP - _listY);
    }
    _page = std::make_shared<HospitalPage>(_listWidth, _listHeight);
    _page->setY(_listY);
    _container->addChild(_page);
    // The pointer form of the cast gives null for another payload, so a foreign event of the same
    // name is ignored instead of throwing.
    _listeners.emplace_back(_page->addEventListener(HospitalPage::CHANGE, [this](rt::Event& e) {
        if (const auto* change = std::any_cast<HospitalPage::Change>(&e.data()))
            onListChange(change->recoverNum, change->allNum);
    }));
    _listeners.emplace_back(_page->addEventListener(JNameItem::CILCK, [this](rt::Event& e) {
        if (const auto* tap = std::any_cast<HospitalItem::Tap>(&e.data())) onTileTap(tap->index);
    }));
    if (_compact) {
        // A column beside the list, the buttons one over the other.
        const double columnX = _listWidth;
        const double columnWidth = width - SIDE - columnX;
        // Under the chosen-total display, which stands taller than the capacity bar.
        const auto& total = _feeBlock->tt1();
        const double columnY = std::max(_listY, total->y() + total->height() + 2);
        // Three buttons and two gaps have to fit above the bottom margin. Height 300 with the
        // column starting at 150 gives (300 - 10 - 150 - 12) / 3, floored to 42; taller rooms stop
        // at 58.
        const double buttonHeight = std::min(
            BUTTON_HEIGHT, std::floor((height - BUTTON_BOTTOM - columnY - 2 * COMPACT_BUTTON_GAP) / 3));
        buildButtons(columnWidth, buttonHeight, [&](size_t i) {
            return std::pair{columnX, columnY + double(i) * (buttonHeight + COMPACT_BUTTON_GAP)};
        });
    } else {
        // Three buttons and four equal gaps fill the width: 640 gives 580 / 3, floored to 193,
        // with buttons at 15, 223 and 431.
        const double buttonWidth = std::floor((width - 4 * BUTTON_GAP) / 3);
        buildButtons(buttonWidth, BUTTON_HEIGHT, [&](size_t i) {
            return std::pair{BUTTON_GAP + double(i) * (buttonWidth + BUTTON_GAP), buttonsTop};
        });
    }
    // Registered last, so that an update coming through the interface finds the page, fee block
    // and buttons in place.
    _registration = InterFaceRegistration(this);
}

void HospitalSkin::buildButtons(double buttonWidth, double buttonHeight,
                                const std::function<std::pair<double, double>(size_t)>& place) {
    // Choose all, treat now (gold), treat (time), in that order along the panel.
    _buttons = CureButtons::build(
        *_container, TypeTexts::word("treat"), TypeTexts::word("immediatelyTreat"), buttonWidth, buttonHeight,
        [&](CureButtons::Role role) {
            return place(role == CureButtons::TOTAL_QUEUE ? 0 : role == CureButtons::GOLD ? 1 : 2);
        });
    _buttons.listen(
        _listeners, [this] { onTotalQueue(); }, [this] { onTreat(false); }, [this] { onTreat(true); });
}

void HospitalSkin::update(int32_t type) {
    if (type == 1) {
        if (auto queue = recoveryJob()) showProgress(queue);
        return;
    }
    if (_page) _page->update();
}

// Runs at the end of each page rebuild. The totals are stored before anything is shown, because
// the button rule reads them later as well.
void HospitalSkin::onListChange(uint64_t recoverNum, uint64_t allNum) {
    _cureNum = recoverNum;
    _totalNum = allNum;
    showCureNum(_cureNum);
    // During a treatment the button stays shut even if the list is rebuilt under the cover.
    if (_buttons.totalQueue && !_isBuilding) _buttons.totalQueue->setEnabled(_totalNum != 0);
    if (_feeBlock) _feeBlock->setCapacity(_totalNum, _capacity);
}

void HospitalSkin::showCureNum(uint64_t value) {
    if (_feeBlock) _feeBlock->showChosen(value);
}

void HospitalSkin::showFees(const std::array<uint64_t, 5>& fees) {
    if (_feeBlock) _feeBlock->showFees(fees);
}

void HospitalSkin::applyButtonRule() {
    _buttons.applyRule(_cureNum, _totalNum);
}

void HospitalSkin::updateCureError() {
    // A refusal of another request (a disband) must not open the buttons over a running treatment.
    if (_isBuilding) return;
    // `onTreat` shut all the buttons before sending, so after a refusal they are set again from
    // the last chosen and total counts.
    applyButtonRule();
}

void HospitalSkin::onTotalQueue() {
    if (!_page || _isBuilding) return;
    _cureNum =
        CurePlanSteps::chooseAll(*_page, *_feeBlock, _buttons, _totalNum, TypeTexts::word("hospital.no3"));
}

// The gold check comes before anything is changed, so a refusal there leaves the buttons and fee
// texts as they were.
void HospitalSkin::onTreat(bool immediately) {
    if (!_page || _isBuilding) return;
    if (immediately && CureButtons::refuseGoldWithoutPrice(_page->plan().goldSecondsTotal())) return;
    // Shut before the request goes out, so the buttons do not invite a second one while the answer
    // is pending.
    _buttons.disableAll();
    _feeBlock->changeTTlist();
    const CurePlanSteps::Request request = CurePlanSteps::requestOf(_page->plan());
    if (immediately) {
        HospitalNetLogic::immedidatelyCureHurtArmy(request.types, request.counts);
        _buttons.showTimeAndGold(0, 0);
    } else {
        HospitalNetLogic::cureHurtArmy(request.types, request.counts);
    }
}

// `index` is the row in the page's plan, the same as the tile's place in the list. The pop-up
// answers later, so it is given `alive()` to tell whether this view still exists.
void HospitalSkin::onTileTap(size_t index) {
    if (!_page || _isBuilding) return;
    CurePlanSteps::openTileCount(_page, _feeBlock, _buttons, index, double(containerViewWidth()), true,
                                 alive(), [this](uint64_t chosen) {
                                     // Stored first, since the button rule reads `_cureNum`.
                                     _cureNum = chosen;
                                     applyButtonRule();
                                 });
}

// The display sprite's lifetime stands for the view's. As a pointer to void it can be tested
// without knowing the type, and being weak it does not prolong that life.
std::weak_ptr<const void> HospitalSkin::alive() const {
    return std::weak_ptr<rt::Sprite>(mShow);
}

// May be called again for the same job: the bar, cover and button changes are made once, and later
// calls just refresh the bar and its words.
void HospitalSkin::showProgress(const std::shared_ptr<const TimeQueueVo>& queue) {
    if (!queue || !_container) return;
    if (!_progress) {
        // Compact: only the capacity bar's place, clear of the button column under the total.
        const double width = _compact ? _feeBlock->tt1()->x() - 4 + SIDE : double(containerViewWidth());
        // The bar starts at 20 and is 40 narrower than `width`. In the compact layout, a total at
        // x 400 gives a width of 416 and a bar of 376, which ends at 396, 4 short of the total.
        _progress =
            std::make_unique<ButtonProgress>(_container, uint32_t(width - 2 * SIDE), uint32_t(BAR_HEIGHT),
                                             [this](rt::Event&) { onOverHandler(true); });
        _progress->initUI();
        _progress->setX(uint32_t(SIDE));
        _progress->setY(uint32_t(_feeBlock->barY() - 8));
        _progress->cannelHandler = [this] { onCancel(); };
        _progress->addHandler = [this] { onSpeedUp(); };
    }
    // Guarded by the flag, or each progress update would lay another cover over the list. The
    // cover is added after the page and so lies above it.
    if (!_isBuilding) {
        _isBuilding = true;
        _buttons.disableAll();
        _curing = std::make_shared<HospitalCuringPage>(_listWidth, _listHeight);
        _curing->setY(_listY);
        _container->addChild(_curing);
        _feeBlock->showCapacityRow(false);
    }
    _progress->show(queue);
    if (const auto& bar = _progress->timeProgress())
        bar->setTrunWords(
            std::vector<std::string>{TypeTexts::word("treating"), std::to_string(queue->data1)});
}

// Reached when the bar runs out, when a cancel is confirmed, or when the mediator finds no job.
// The flag is cleared first, so a second call returns at once.
void HospitalSkin::onOverHandler(bool ranOut) {
    if (!_isBuilding) return;
    _isBuilding = false;
    if (_progress) {
        _progress->hide();
        _progress->dispose();
        _progress.reset();
    }
    _feeBlock->showCapacityRow(true);
    _cureNum = 0;
    showCureNum(0);
    _buttons.reopen();
    if (_curing) {
        _curing->removeFromParent();
        _curing->dispose();
        _curing.reset();
    }
    // Fired last, so listeners find the panel already back in its choosing state. A cancelled or
    // missing job ends without the event.
    if (ranOut)
        if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::CURE_ARMY_COMPLETE);
}

// The treatment look is left when the removal is confirmed, not on the tap itself.
void HospitalSkin::onCancel() {
    if (auto queue = recoveryJob())
        CurePlanSteps::confirmRemoveJob(queue->id, TypeTexts::word("forge.alert2"), alive(),
                                        [this] { onOverHandler(false); });
}

void HospitalSkin::onSpeedUp() {
    if (auto queue = recoveryJob()) BuildingPanelOpeners::openSpeedUpItems(queue->id, 201);
}

// This and the next two accessors read through the fee block, so they are valid from `initialize`
// until `dispose`.
const std::array<std::shared_ptr<engine::JTextField>, 5>& HospitalSkin::feeTexts() const {
    return _feeBlock->ttList();
}

const std::shared_ptr<engine::JProgressBar>& HospitalSkin::capacityBar() const {
    return _feeBlock->probarTime();
}

const std::shared_ptr<TitleIconText>& HospitalSkin::cureNumView() const {
    return _feeBlock->tt1();
}

// Just stored, and read when help is opened, so the mediator may call it repeatedly as level and
// type arrive.
void HospitalSkin::setHelpSubject(uint32_t level, uint32_t type) {
    _helpLevel = level;
    _helpType = type;
}

void HospitalSkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _helpLevel, _helpType, DeatilSuspender::GENERAL_PAGE, 0);
}

// The registration and listeners go first, so no update or page event reaches the view while its
// parts are taken down. Closing during a treatment does not pass through `onOverHandler`, so no
// completion event fires here.
void HospitalSkin::dispose() {
    _registration.reset();
    _listeners.clear();
    if (_progress) _progress->dispose();
    _progress.reset();
    // The cover exists only during a treatment, hence the null check on each part. The list holds
    // its own references, so the members are reset separately afterwards.
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_page), rt::DisplayObjectPtr(_curing), rt::DisplayObjectPtr(_feeBlock)})
        if (part) {
            part->removeFromParent();
            part->dispose();
        }
    _page.reset();
    _curing.reset();
    _feeBlock.reset();
    _buttons.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
