/*
 * Builds and places the buttons of the city view's right edge and bottom row, and decides when the
 * buff and free-gold buttons show. initialize creates every child and then joins the event bus,
 * the interface registry and the tutorial manager, whose calls lead to the update methods. Changes
 * that show or hide a button of the bottom row end in layoutRow, which closes the gaps.
 * dataDispose hides what belonged to the account but keeps the children, while dispose ends them.
 */
#include "game/module/mainUI/view/CityButton.h"

#include <algorithm>
#include <set>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/MarkInfoLogic.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/EventType.h"
#include "game/module/city/panel/TaskReceiveButton.h"
#include "game/module/increment/view/IncrementMediator.h"
#include "game/module/mainUI/view/ActivityButton.h"
#include "game/module/mainUI/view/CommButton.h"
#include "game/module/mainUI/view/FreeCashButton.h"
#include "game/module/mainUI/view/HotButton.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/OpenServiceButton.h"
#include "game/module/mainUI/view/StationButton.h"
#include "game/module/mainUI/view/chest/CompensateButton.h"
#include "game/module/mainUI/view/chest/GiftButton.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Image.h"

namespace game {

namespace {
constexpr double ROW_X = 60;
constexpr double ROW_BOTTOM = 40;
constexpr double CHEST_WIDTH = 110;
constexpr double ACTIVITY_BOTTOM = 170;
constexpr double ACTIVITY_ICON = 80;
constexpr double ACTIVITY_MARGIN = 20;  // room for a countdown with days, wider than the icon
constexpr double CHEST_PICTURE = 96;    // how far a chest's picture rises above its caption
constexpr double GAP = 10;
}  // namespace

// Only keeps the height: the children are null until initialize has run.
CityButton::CityButton(double height) : _height(height) {}

void CityButton::initialize() {
    const double stageWidth = engine::StageConstants::stageWidth;
    _buff = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_btn_buff"));
    _buff->setIconPading(0);
    _buffIcon = std::make_shared<engine::JImage>();
    _buffIcon->setUrl(BuffIcon::NONE);
    _buffIcon->setCompleteFun([this] { _buff->setSize(80, 80); });
    _buff->setIcon(_buffIcon);
    _buff->setSize(80, 80);
    _buff->setName("buffButton");
    _buffTap = _buff->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBuff(); });
    _buff->setX(stageWidth - 80);
    _buff->setY(110);
    // Stays hidden until the first updateBuff, and startStep refuses the tutorial step until then.
    _buff->setVisible(false);
    addChild(_buff);

    _station = std::make_shared<StationButton>();
    _station->setX(stageWidth - StationButton::SIZE);
    // Under the buffs, clear of the common column's help button at the bottom of the right edge.
    const double helpTop = _height + 10 - CommButton::SIZE;
    // The wanted place is 10 under the buffs, at 200. A short column pulls it up to stay 5 clear
    // of the help button, but not past 190, the buffs' lower edge: a computed 195 is used, while
    // 150 becomes 190.
    _station->setY(
        std::max(_buff->y() + 80, std::min(_buff->y() + 80 + GAP, helpTop - GAP / 2 - StationButton::SIZE)));
    addChild(_station);
    _station->updateGeneralsList();

    // In the right edge's column with the buffs, just above them: beside them it would stand over the
    // city's buildings and their labels.
    _hot = std::make_shared<HotButton>();
    _hot->setX(stageWidth - EDGE_MARGIN - _hot->width() / 2);
    _hot->setY(_buff->y() - GAP);
    addChild(_hot);
    _hot->initialize();
    _hot->updateGift();

    _gift = std::make_shared<GiftButton>();
    _gift->initialize();
    _gift->setX(ROW_X);
    _gift->setY(_height - ROW_BOTTOM);
    addChild(_gift);
    _compensate = std::make_shared<CompensateButton>();
    _compensate->setY(_height - ROW_BOTTOM);
    addChild(_compensate);
    // Listening starts before the button's initialize, so a change sent from there is not missed.
    _listeners.emplace_back(
        _compensate->addEventListener(CompensateButton::CHANGE, [this](rt::Event&) { layoutRow(); }));
    _freeCash = std::make_shared<FreeCashButton>();
    _freeCash->setY(_height - ROW_BOTTOM);
    addChild(_freeCash);
    _freeCash->initialize();
    _openService = std::make_shared<OpenServiceButton>();
    _openService->setY(_height - ROW_BOTTOM);
    addChild(_openService);
    _openService->initialize();
    _listeners.emplace_back(
        _openService->addEventListener(CompensateButton::CHANGE, [this](rt::Event&) { layoutRow(); }));
    // Left until the whole row exists: a CHANGE from this call runs layoutRow, which uses
    // _freeCash and _openService without a null check.
    _compensate->initialize();
    _activity = std::make_shared<ActivityButton>();
    // Needs the buff and garrison buttons already placed, as it measures from both. It must also
    // come before keepLeftOf, which remembers the x it finds.
    placeActivity();
    _activity->keepLeftOf(stageWidth - EDGE_MARGIN);
    addChild(_activity);
    _activity->initialize();
    _taskReceive = std::make_shared<TaskReceiveButton>();
    // Above the timed chest's picture, clear of it.
    _taskReceive->setX(_gift->x() + _taskReceive->offX());
    // In a column 600 high the chest is at 560, so the button is set up from 560 - 96 - 10 = 454,
    // less its height and corrected by its own offset.
    _taskReceive->setY(_gift->y() - CHEST_PICTURE - GAP - _taskReceive->height() + _taskReceive->offY());
    addChild(_taskReceive);
    if (auto bus = engine::Pools::eventDispatcher) {
        _listeners.emplace_back(
            bus->addEventListener(EventType::MAIN_TIME_QUEUE_UPDATE, [this](rt::Event&) { updateShake(); }));
        _listeners.emplace_back(
            bus->addEventListener(EventType::INCREMENT_CHANGE, [this](rt::Event&) { updateBuff(); }));
    }
    // Joined last, because the calls that can follow use the children without checking them.
    _registration = InterFaceRegistration(this);
    NoobManager::getInstance().add(this);
    // Places the row for the visibility the buttons have now, covering any change that came before
    // its listener was bound.
    layoutRow();
}

void CityButton::placeActivity() {
    const double stageWidth = engine::StageConstants::stageWidth;
    const double below = _height - ACTIVITY_BOTTOM;
    // With the garrison button ending at 280, the activity button needs a place at 290 or lower; a
    // height of 600 offers 600 - 170 = 430 and passes.
    if (below >= _station->y() + StationButton::SIZE + GAP) {
        _activity->setX(stageWidth - ACTIVITY_ICON - ACTIVITY_MARGIN);
        _activity->setY(below);
        return;
    }
    // A column too short for it under the garrison button: left of the buffs, level with them.
    _activity->setX(_buff->x() - GAP - ACTIVITY_ICON - ACTIVITY_MARGIN);
    _activity->setY(_buff->y());
}

void CityButton::onBuff() {
    HudSupport::dispatch(ViewManager::ADD_PANEL, PanelClass::of<IncrementMediator>());
}

bool CityButton::startStep(const std::string& style) {
    // A hidden button or one without stage bounds gives the arrow nothing to point at, so the step
    // is reported as not started.
    auto bounds = _buff && _buff->visible() ? HudSupport::stageBounds(*_buff) : std::nullopt;
    if (!bounds) return false;
    NoobView::showArrowRect(bounds, style);
    // This listener stands beside the one for onBuff, so the tap that finishes the step also asks
    // for the buffs panel.
    _buffStepTap = _buff->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        _buffStepTap.reset();
        NoobManager::getInstance().finishStep(BUFF_STEP);
    });
    return true;
}

void CityButton::updateupdateMarkInfo(uint32_t idMask) {
    if (idMask != MarkInfoLogic::FREE_GOLD_MARK) return;
    const MarkInfoLogic& marks = MarkInfoLogic::getStance();
    if (marks.allFreeGoldTaken()) {
        _freeCash->setVisible(false);
    } else {
        // Only a mark after an earlier one tells of an award just taken.
        if (marks.isEffective() && marks.updataNum() > 0) HudSupport::dispatch(EventType::CLOSE_FREEMONEY);
        _freeCash->setVisible(true);
    }
    // No change event of the free-gold button is listened to here, so the row has to be laid out
    // by hand.
    layoutRow();
}

// Gathers the icon types of the table rows whose buff is running, then picks one picture by rank.
// Without static data the set stays empty, and only the store's own icon can replace the idle one.
CityButton::BuffIcon CityButton::chooseBuffIcon() {
    const IncrementData& buffs = IncrementData::getInstance();
    std::set<uint32_t> iconTypes;
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->increment)
            if (entry.row && buffs.getOne(entry.row->sort, entry.row->effecttype))
                iconTypes.insert(entry.row->typeIcon);
    // Each later rule overrides the earlier ones.
    BuffIcon chosen{BuffIcon::NONE, 1};
    // With types 1 and 3 both running, 2001 is chosen first and then replaced by 2002; a non-empty
    // icon from the store beats all three.
    if (iconTypes.count(1)) chosen = {"increment/2001.img", 0.75};
    if (iconTypes.count(2)) chosen = {"increment/2010.img", 0.75};
    if (iconTypes.count(3)) chosen = {"increment/2002.img", 0.75};
    if (std::string own = buffs.buffIcon(); !own.empty()) chosen = {own, 0.75};
    return chosen;
}

void CityButton::updateBuff() {
    const BuffIcon icon = chooseBuffIcon();
    // Shown even when no buff runs, then with the idle icon at full scale.
    _buff->setVisible(true);
    _buffIcon->setUrl(icon.url);
    _buffIcon->setScaleX(icon.scale);
    _buffIcon->setScaleY(icon.scale);
    _buff->setSize(80, 80);
}

void CityButton::dataDispose() {
    // The buff and mark stores may clear after this view in the same broadcast: nothing is read from them.
    _buff->setVisible(false);
    _buffIcon->setUrl(BuffIcon::NONE);
    // The idle icon goes with scale 1, as in chooseBuffIcon; a buff's 0.75 would otherwise stay on
    // it.
    _buffIcon->setScaleX(1);
    _buffIcon->setScaleY(1);
    _freeCash->setVisible(false);
    // Closes the gap left by the free-gold button; the other buttons of the row keep their own
    // visibility.
    layoutRow();
}

void CityButton::updateShake() {
    // The count of idle places is handed on to the shake, and zero stops it, so one call serves
    // both the start and the end.
    const uint32_t idle = TimeQueueData::getInstance().needShake();
    if (idle > 0)
        _taskReceive->shake(idle);
    else
        _taskReceive->stopShake(0);
}

void CityButton::layoutRow() {
    // Starts at the right edge of the chest's slot: with the chest at 60 that is 60 + 55 = 115.
    double x = _gift->x() + CHEST_WIDTH / 2;
    for (const auto& button :
         std::initializer_list<std::shared_ptr<rt::DisplayObject>>{_compensate, _freeCash, _openService}) {
        if (!button->visible()) continue;
        // Each x is the middle of a 110 wide slot, so the visible buttons get 170, 280 and 390.
        // With the first one hidden, the second takes 170.
        button->setX(x + CHEST_WIDTH / 2);
        x += CHEST_WIDTH;
    }
}

void CityButton::dispose() {
    // Leaves the registry and the tutorial manager first, so that neither calls into children
    // already disposed.
    _registration.reset();
    NoobManager::getInstance().remove(this);
    _buffTap.reset();
    _buffStepTap.reset();
    _listeners.clear();
    // The children are null if initialize never ran, hence the checks.
    if (_hot) _hot->dispose();
    if (_station) _station->dispose();
    if (_gift) _gift->dispose();
    if (_compensate) _compensate->dispose();
    if (_openService) _openService->dispose();
    if (_freeCash) _freeCash->dispose();
    if (_activity) _activity->dispose();
    if (_taskReceive) _taskReceive->dispose();
    engine::BaseSprite::dispose();
}

}  // namespace game
