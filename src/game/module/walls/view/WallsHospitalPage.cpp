/*
 * Runs the wall's repair tab: a trap list reports the chosen and held totals, three buttons act on
 * its plan, and a progress bar takes over while a repair job runs. Sending a request only marks
 * the tab pending; the bar appears when showProgress receives the job's queue, and onOverHandler
 * brings the tab back to planning. The flags `_open` and `_tilesOpen` and the presence of
 * `_progress` decide which handlers react. The compact form must be set before initView, which
 * builds the parts once in an order they depend on.
 */
#include "game/module/walls/view/WallsHospitalPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "game/common/HospitalLogic.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/others/JNameItem.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/CureRepairInfoVo.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/hospital/logic/HospitalNetLogic.h"
#include "game/module/hospital/view/CureButtons.h"
#include "game/module/hospital/view/CurePlanSteps.h"
#include "game/module/hospital/view/HospitalItem.h"
#include "game/module/hospital/view/HospitalPage.h"
#include "game/module/walls/logic/WallLogic.h"
#include "game/module/walls/logic/WallTechStaticType.h"
#include "game/module/walls/view/WallHospitalCuringPage.h"
#include "game/module/walls/view/WallHospitalItemPage.h"

namespace game {

namespace {

constexpr double SIDE = 20;
constexpr double BUTTON_HEIGHT = CureButtons::STANDARD_HEIGHT;
constexpr double BUTTON_GAP = 15;
constexpr double LIST_GAP = 6;
// The damaged traps stand that far under the repair header.
constexpr double HEADER_GAP = 30;
// The compact layout: the narrowest grid of four tiles, the strip's and the column's margins.
constexpr double MIN_GRID_WIDTH = 440;
constexpr double STRIP_SIDE = 6;
constexpr double COMPACT_BUTTON_GAP = 6;

// Looked up afresh for each use, so that cancelling and speeding up work with the current job's
// id; the result is empty when no repair runs.
std::shared_ptr<const TimeQueueVo> repairJob() {
    return TimeQueueData::getInstance().getQueueByType(TimeQueueType::RECORVER,
                                                       TimeQueueSubType::WALL_RECORVER);
}

}  // namespace

WallsHospitalPage::WallsHospitalPage(double width, double height) : _width(width), _height(height) {}

WallsHospitalPage::~WallsHospitalPage() = default;

void WallsHospitalPage::setLev(uint32_t level) {
    _lev = level;
    _capacity = WallLogic::getInstance().getMaxWallNum(level);
    // Before initView there is no header to write to; initView shows the stored capacity itself.
    if (_inited) showCapacity();
}

void WallsHospitalPage::initView() {
    if (_inited) return;
    _inited = true;
    HospitalLogic::getInstance().resetRemain();
    if (compact()) {
        _item = std::make_shared<WallHospitalItemPage>(_width - _stripX, HospitalFeeBlock::Title::None,
                                                       STRIP_SIDE);
        _item->setX(_stripX);
    } else {
        _item = std::make_shared<WallHospitalItemPage>(_width, HospitalFeeBlock::Title::Banner);
    }
    addChild(_item);
    // The compact grid takes 70% of the width, but at least 440 and never more than the page: 800
    // gives 560, 600 gives 440, 400 gives 400.
    _listWidth = compact() ? std::min(_width, std::max(MIN_GRID_WIDTH, std::floor(_width * 0.7))) : _width;
    // The buttons need `_listWidth` for the compact column, and placeList needs the `_buttonsY`
    // set while they are built, so this stands between the two.
    buildButtons();
    // The height of 1 is only a start value; placeList sets the real one.
    _list = std::make_shared<HospitalPage>(_listWidth, 1.0, false);
    placeList();
    _listeners.emplace_back(_list->addEventListener(HospitalPage::CHANGE, [this](rt::Event& e) {
        if (const auto* change = std::any_cast<HospitalPage::Change>(&e.data()))
            onListChange(change->recoverNum, change->allNum);
    }));
    _listeners.emplace_back(_list->addEventListener(JNameItem::CILCK, [this](rt::Event& e) {
        if (const auto* tap = std::any_cast<HospitalItem::Tap>(&e.data())) onTileTap(tap->index);
    }));
    _registration = InterFaceRegistration(this);
    // Decided once, here: the handlers read `_open` and nothing else in this class changes it.
    _open = WallTechStaticType::judgeTechOpenBo(WallTechStaticType::Wall_hospital_trainning_start);
    _list->update();
    // Read straight from the list, because onListChange drops its events while the tab is locked
    // and the capacity bar needs the held number even then.
    _chosen = _list->totalRecoverNum();
    _held = _list->totalAllNum();
    if (_open) {
        addChild(_list);
    } else {
        _locked = true;
        cover(TypeTexts::word("wallsSkin.walls1"), true);
    }
    showChosen(_chosen);
    showCapacity();
    _buttons.totalQueue->setEnabled(_open && _held != 0);
}

void WallsHospitalPage::buildButtons() {
    // Three buttons and four gaps share the width: 660 gives buttons of 200, at x 15, 230 and 445
    // for the role values 0, 1 and 2.
    double width = std::floor((_width - 4 * BUTTON_GAP) / 3);
    double height = CureButtons::STANDARD_HEIGHT;
    std::function<std::pair<double, double>(CureButtons::Role)> place = [&](CureButtons::Role role) {
        return std::pair{BUTTON_GAP + double(role) * (width + BUTTON_GAP), 0.0};
    };
    if (compact()) {
        // A column beside the list, the buttons one over the other.
        // Under the chosen total, which stands taller than the capacity bar.
        const auto& total = _item->tt1();
        const double top = std::max(_compactTop, _item->y() + total->y() + total->height() + 2);
        width = std::max(1.0, _width - _listWidth - STRIP_SIDE);
        // Three buttons and two gaps fill the room under `top`, up to the standard height: a page
        // height of 300 with `top` at 108 leaves (300 - 108 - 12) / 3 = 60 for each.
        height = std::min(height, std::floor((_height - top - 2 * COMPACT_BUTTON_GAP) / 3));
        // `top` is captured by copy because its block ends before build calls `place`; `width` and
        // `height` live on in the function and may be taken by reference.
        place = [&, top](CureButtons::Role role) {
            return std::pair{_listWidth, top + double(role) * (height + COMPACT_BUTTON_GAP)};
        };
    }
    _buttons = CureButtons::build(*this, TypeTexts::word("repair"), TypeTexts::word("immediatelyRepair"),
                                  width, height, place);
    _buttons.listen(
        _listeners, [this] { onTotalQueue(); }, [this] { onRepair(false); }, [this] { onRepair(true); });
    if (!compact()) changeY(_height - BUTTON_HEIGHT);
}

void WallsHospitalPage::placeList() {
    if (!_list || !_item) return;
    if (compact()) {
        _list->setY(_compactTop);
        _list->setHeight(std::max(1.0, _height - _compactTop));
    } else {
        _list->setY(_item->getHeight() + HEADER_GAP);
        // Uses the y set just above, so the list ends 6 over the buttons; the floor of 1 holds
        // when the header and the buttons leave no room.
        _list->setHeight(std::max(1.0, _buttonsY - LIST_GAP - _list->y()));
    }
}

void WallsHospitalPage::setCompact(double top, double stripX) {
    _compactTop = top;
    _stripX = stripX;
}

void WallsHospitalPage::changeY(double y) {
    // The compact column stands beside the list, wherever the training bar is.
    if (compact()) return;
    _buttonsY = std::max(0.0, y - 10);
    for (const auto& button : {_buttons.totalQueue, _buttons.timed, _buttons.gold})
        if (button) button->setY(_buttonsY);
}

void WallsHospitalPage::setPageHeight(double value) {
    if (compact()) return;
    _height = value;
    if (!_inited) return;
    // The buttons move first, since placeList measures the list's end from `_buttonsY`.
    changeY(_height - BUTTON_HEIGHT);
    placeList();
}

void WallsHospitalPage::removeFromParent(bool dispose) {
    rt::DisplayObject::removeFromParent(dispose);
}

void WallsHospitalPage::onListChange(uint64_t recoverNum, uint64_t allNum) {
    if (!_open) return;
    _chosen = recoverNum;
    _held = allNum;
    // While the bar stands the button stays disabled, whatever the list reports; onOverHandler
    // reopens it.
    if (_buttons.totalQueue && !_progress) _buttons.totalQueue->setEnabled(_held != 0);
    // With a request on its way the displayed total is left alone, though `_chosen` already
    // follows the list.
    if (!_pending) showChosen(_chosen);
    showCapacity();
}

void WallsHospitalPage::showCapacity() {
    if (_item) _item->setCapacity(_held, _capacity);
}

void WallsHospitalPage::showChosen(uint64_t value) {
    if (_item && _item->tt1()) _item->tt1()->setValue(double(value));
}

void WallsHospitalPage::applyButtonRule() {
    _buttons.applyRule(_chosen, _held);
}

// Type 1 means a repair may have started and brings up its bar if the job is found; type 0 reloads
// the trap numbers; other values are ignored.
void WallsHospitalPage::updateWall(int32_t type) {
    if (type == 1) {
        if (auto queue = repairJob()) showProgress(queue);
        return;
    }
    if (type != 0 || !_list) return;
    _list->update();
    // Counted from the repair data itself, so the totals do not depend on the list's events, which
    // onListChange drops while the tab is locked.
    const auto traps = HospitalLogic::getSpecialArmy(CureRepairData::getInstance().cureRepairList());
    _chosen = HospitalLogic::recoverArmyNum(traps);
    _held = HospitalLogic::recoverArmyTotalNum(traps);
    if (_chosen == 0) showChosen(0);
    showCapacity();
}

void WallsHospitalPage::updateCureError() {
    // Once the bar stands, the tiles and buttons belong to the running job and reopen in
    // onOverHandler, so an error arriving then changes nothing.
    if (!_open || _progress) return;
    // A refused request leaves the plan as it was, to be sent again.
    _pending = false;
    _tilesOpen = true;
    applyButtonRule();
}

void WallsHospitalPage::onTotalQueue() {
    if (!_list || !_item || !_open || _progress) return;
    _chosen = CurePlanSteps::chooseAll(*_list, *_item, _buttons, _held, TypeTexts::word("wallsSkin.walls2"));
}

void WallsHospitalPage::onRepair(bool immediately) {
    if (!_list || !_open || _progress) return;
    // Checked before anything is disabled, so a refusal leaves the plan and the buttons usable.
    if (immediately && CureButtons::refuseGoldWithoutPrice(_list->plan().goldSecondsTotal())) return;
    _pending = true;
    // Disabled before the request goes out, so that a second tap cannot send the same plan again.
    _buttons.disableAll();
    if (_item) _item->changeTTlist();
    const CurePlanSteps::Request request = CurePlanSteps::requestOf(_list->plan());
    if (immediately) {
        HospitalNetLogic::immediatelyRepairTrap(request.types, request.counts);
        _buttons.showTimeAndGold(0, 0);
    } else {
        // The timed repair also locks the tiles until updateCureError or onOverHandler opens them;
        // the immediate one leaves them as they are.
        _tilesOpen = false;
        HospitalNetLogic::repairTrap(request.types, request.counts);
    }
}

void WallsHospitalPage::onTileTap(size_t index) {
    if (!_list || !_open || !_tilesOpen || _progress) return;
    // The callback holds a bare `this` and does not keep the tab alive; the weak handle passed
    // beside it is the means to tell whether the tab still exists.
    CurePlanSteps::openTileCount(_list, _item, _buttons, index, _width, false, weak_from_this(),
                                 [this](uint64_t chosen) {
                                     _chosen = chosen;
                                     applyButtonRule();
                                 });
}

void WallsHospitalPage::cover(const std::string& text, bool withButton) {
    // One cover at a time: the research lock from initView keeps its place when a repair job asks
    // for its own cover.
    if (_curing) return;
    // The lock covers the tab under its fee header (compact: under the panel's tabs and the fee strip
    // beside them, which stay tappable), so that the header keeps its plates as in either form; the
    // repairing cover only the list.
    const double listTop = _list ? _list->y() : 0;
    const double headerBottom = compact() || !_item ? _compactTop : _item->y() + _item->getHeight();
    const double top = withButton ? headerBottom : listTop;
    const double width = withButton ? _width : _listWidth;
    // The lock and the compact cover reach the page's bottom; the repairing cover of the wide
    // layout ends with the list, so the buttons stay uncovered.
    const double bottom = compact() || withButton ? _height : _buttonsY - LIST_GAP;
    _curing = std::make_shared<WallHospitalCuringPage>(width, std::max(1.0, bottom - top));
    _curing->setText(text);
    _curing->setY(top);
    if (withButton) _curing->addbutton();
    addChild(_curing);
}

void WallsHospitalPage::uncover() {
    // The research lock stays for as long as the tab lives.
    if (!_curing || _locked) return;
    _curing->removeFromParent();
    _curing->dispose();
    _curing.reset();
}

void WallsHospitalPage::showProgress(const std::shared_ptr<const TimeQueueVo>& queue) {
    if (!queue || !_inited || !_item) return;
    // Only the first call for a job builds the bar and closes the planning; later calls just feed
    // the queue to the bar already there.
    if (!_progress) {
        _buttons.disableAll();
        _tilesOpen = false;
        cover(TypeTexts::word("wallsSkin.walls3"), false);
        _item->showCapacityRow(false);
        // Compact: the bar takes the whole strip, the fees (all 0 now) with it.
        if (compact()) _item->setVisible(false);
        const double left = compact() ? _stripX + STRIP_SIDE : SIDE;
        std::weak_ptr<rt::DisplayObjectContainer> self =
            std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
        _progress = std::make_unique<ButtonProgress>(
            self.lock(), uint32_t(std::max(1.0, _width - left - (compact() ? STRIP_SIDE : SIDE))),
            uint32_t(ButtonProgress::BAR_HEIGHT), [this](rt::Event&) { onOverHandler(true); });
        _progress->initUI();
        _progress->setX(uint32_t(left));
        const double y = compact() ? (_compactTop - _progress->height()) / 2 : _item->barY() - 8;
        // Clamped before the cast, since a negative double has no valid uint32_t value: a compact
        // top of 30 with a bar 50 high would give -10.
        _progress->setY(uint32_t(std::max(0.0, y)));
        _progress->cannelHandler = [this] { onCancel(); };
        _progress->addHandler = [this] { onSpeedUp(); };
    }
    _progress->show(queue);
    // Set on each call, outside the block above, so that the label follows the `data1` of the
    // queue passed in.
    if (const auto& bar = _progress->timeProgress())
        bar->setTrunWords(
            std::vector<std::string>{TypeTexts::word("repairing"), std::to_string(queue->data1)});
}

void WallsHospitalPage::onOverHandler(bool ranOut) {
    // Without a bar there is nothing to end. As the bar is dropped below, repeated calls do no
    // harm and the completion event goes out at most once per bar.
    if (!_progress) return;
    _pending = false;
    _progress->hide();
    _progress->dispose();
    _progress.reset();
    if (_item) {
        _item->showCapacityRow(true);
        _item->setVisible(true);
    }
    _tilesOpen = true;
    showChosen(0);
    _buttons.reopen();
    uncover();
    // Sent last, when the tab is already back to planning, so listeners find repairing() false. A
    // cancelled job passes false and announces no completion.
    if (ranOut)
        if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::CURE_WALL_COMPLETE);
}

void WallsHospitalPage::onCancel() {
    if (auto queue = repairJob())
        CurePlanSteps::confirmRemoveJob(queue->id, TypeTexts::word("wallsSkin.walls4"), weak_from_this(),
                                        [this] { onOverHandler(false); });
}

void WallsHospitalPage::onSpeedUp() {
    if (auto queue = repairJob()) BuildingPanelOpeners::openSpeedUpItems(queue->id, 201);
}

void WallsHospitalPage::dispose() {
    // The registration and the listeners go first, so that no event reaches the tab while its
    // parts are taken down.
    _registration.reset();
    _listeners.clear();
    if (_progress) _progress->dispose();
    _progress.reset();
    // Each part is disposed by name because a locked tab never added its list as a child; parts
    // that were never built are skipped.
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_list), rt::DisplayObjectPtr(_curing), rt::DisplayObjectPtr(_item)})
        if (part) {
            part->removeFromParent();
            part->dispose();
        }
    _list.reset();
    _curing.reset();
    _item.reset();
    _buttons.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
