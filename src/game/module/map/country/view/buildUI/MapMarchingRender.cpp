/*
 * Builds the labels and buttons in showRender, fills them from a march in showMarch, and then
 * works out the remaining time again on each one-second event from the stored march. The fields do
 * not exist until showRender has run, so a showMarch before it stores the march and announces it
 * but writes no text. The three tap handlers all end by asking to close, whether or not they
 * acted. Disposal clears the followed march id in CountryData and announces the end with
 * HIDE_FOLLOW_STEP.
 */
#include "game/module/map/country/view/buildUI/MapMarchingRender.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/view/buildUI/MarchRecallPrompt.h"
#include "game/module/map/country/view/buildUI/MarchSpeedUp.h"
#include "game/utils/ItemTypeStaticUsed.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr uint32_t BROWN = 0x805946, DARK = 0x49200C;
constexpr double BUTTON_WIDTH = 130, BUTTON_HEIGHT = 64;
constexpr double LINE_HEIGHT = 28, TARGET_WIDTH = 300, FONT_SIZE = 16;
// RALLY is compared with the march type, GOING and RETURNING with the march state; they belong to
// two separate numberings.
constexpr uint32_t RALLY = 7, GOING = 1, RETURNING = 2;

// Without a global dispatcher the event is dropped silently, so callers need no check of their
// own.
void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

std::shared_ptr<engine::JTextField> line(double width, uint32_t color) {
    auto field = std::make_shared<engine::JTextField>(width, LINE_HEIGHT, "", color);
    field->setFontSize(FONT_SIZE);
    return field;
}

}  // namespace

MapMarchingRender::MapMarchingRender() : SuspendRender(WIDTH, HEIGHT) {
    _suspendId = NAME;
    setName(NAME);  // for the desktop's control input
}

MapMarchingRender::~MapMarchingRender() = default;

void MapMarchingRender::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    setWidth(WIDTH);
    setHeight(HEIGHT);
    const double left = viewRectX(), top = viewRectY(), width = viewRectWidth();
    _owner = line(width - 20, BROWN);
    _owner->setX(left + 10);
    _owner->setY(top + 10);
    addChild(_owner);
    _target = line(TARGET_WIDTH, DARK);
    _target->setX(left + (width - TARGET_WIDTH) / 2);
    _target->setY(_owner->y() + LINE_HEIGHT + 6);
    addChild(_target);
    _time = line(width - 20, DARK);
    _time->setX(left + 10);
    _time->setY(_target->y() + LINE_HEIGHT + 6);
    _time->setTouchable(false);
    addChild(_time);
    _recall = std::make_shared<GreenButton>(TypeTexts::word("map.country.mapMarchingRender.callBack"),
                                            BUTTON_WIDTH, BUTTON_HEIGHT);
    _quick = std::make_shared<GreenButton>(TypeTexts::word("map.country.mapMarchingRender.quick"),
                                           BUTTON_WIDTH, BUTTON_HEIGHT);
    const double buttonY = _time->y() + LINE_HEIGHT + 10;
    // Each button is centred in its half of the view: with a view 400 wide, a half is 200 and the
    // margin (200 - 130) / 2 = 35, which puts recall at left + 35 and speed-up at left + 235.
    _recall->setX(left + (width / 2 - BUTTON_WIDTH) / 2);
    _quick->setX(left + width / 2 + (width / 2 - BUTTON_WIDTH) / 2);
    _recall->setY(buttonY);
    _quick->setY(buttonY);
    addChild(_recall);
    addChild(_quick);
    // The callbacks capture `this`, so their handles are kept in _listeners, which dispose clears
    // before it disposes the controls.
    _listeners.push_back(
        _recall->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onRecall(); }));
    _listeners.push_back(
        _quick->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onQuick(); }));
    // The target line is a text field, not a button, so it listens to raw touches and acts only
    // when a touch on it ends.
    _listeners.push_back(_target->addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) {
        auto* touch = dynamic_cast<rt::TouchEvent*>(&e);
        if (touch && touch->getTouch(_target.get(), rt::TouchPhase::ENDED)) onTarget();
    }));
    if (auto bus = engine::Pools::eventDispatcher)
        _listeners.push_back(
            bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { refreshTime(); }));
}

// False while no march is set or the city data has not arrived, which keeps recall and speed-up
// hidden until ownership can be proved.
bool MapMarchingRender::isOwn() const {
    return mVo && CityData::cityDataFull && mVo->i64OwnerID.value() == CityData::cityDataFull->cityId;
}

void MapMarchingRender::showMarch(const std::shared_ptr<MapMarchDataReceiveVo>& vo) {
    // After disposal a late call must not fire SHOW_FOLLOW_STEP again, since dispose has already
    // announced the end of the following.
    if (_disposed || !vo) return;
    // Stored before the event goes out, so a listener that asks for vo() already gets the new
    // march.
    mVo = vo;
    dispatch(CountryMarchEvent::SHOW_FOLLOW_STEP);
    if (!_owner) return;
    const bool own = isOwn();
    _recall->setVisible(own);
    // A player's own rally can be recalled but not sped up; marches of others show neither button.
    _quick->setVisible(own && vo->sMarchType != RALLY);
    // A march already on its way home keeps the recall button visible but greyed.
    _recall->setEnabled(vo->cMarchState != RETURNING);
    _owner->setText(vo->sAllianceAbbr.empty() ? vo->sUserName
                                              : "(" + vo->sAllianceAbbr + ")" + vo->sUserName);
    // The owner's name and tag are player text: the link is built as markup,
    // so only the numbers go into it.
    _target->setHtmlText(TypeTexts::word("map.word84") + "<u>" + TypeTexts::word("Z_KXY") + ":" +
                         std::to_string(vo->nServerGroup) + " :" + std::to_string(vo->sTargetPosX) + " :" +
                         std::to_string(vo->sTargetPosY) + "</u>");
    refreshTime();
}

void MapMarchingRender::refreshTime() {
    if (!mVo || !_time) return;
    // nEndTime is in seconds and the heartbeat clock in milliseconds. The cast comes before the
    // multiplication because 1,700,000,000 * 1000 does not fit in 32 bits. A march that is overdue
    // gives a negative difference, which is raised to 0.
    const int64_t left =
        std::max<int64_t>(int64_t(mVo->nEndTime) * 1000 - HeartBeat::getInstance().systemDate(), 0);
    _time->setText(TypeTexts::word("map.word85") + engine::TimerUtils::showTime(double(left)));
}

void MapMarchingRender::onTarget() {
    // The march is read before the close request, because dispose resets mVo.
    if (mVo)
        dispatch(CountryMarchEvent::GOTO_ISO_POS,
                 rt::Point{double(mVo->sTargetPosX), double(mVo->sTargetPosY)});
    dispatchClose();
}

void MapMarchingRender::onRecall() {
    // In any state other than going or returning no prompt opens and the pop-up just closes.
    if (mVo && (mVo->cMarchState == GOING || mVo->cMarchState == RETURNING)) {
        MarchRecallPrompt::open(mVo->i64MarchID, "map.word83");
    }
    dispatchClose();
}

void MapMarchingRender::onQuick() {
    // The march's queue is found by the march id, as the march queue's rows find it.
    if (mVo) MarchSpeedUp::open(mVo->i64MarchID);
    dispatchClose();
}

void MapMarchingRender::dispose() {
    if (_disposed) return;
    _disposed = true;
    mVo.reset();
    CountryData& country = CountryData::getInstance();
    // Copied before the field is cleared: listeners find followMarchId already empty, yet still
    // receive the id that was followed as the event's data.
    const std::string followed = country.followMarchId;
    country.followMarchId.clear();
    dispatch(CountryMarchEvent::HIDE_FOLLOW_STEP, followed);
    country.mReqFollowing = false;
    _listeners.clear();
    // The pointers are null if showRender never ran, hence the check. The casts give the list one
    // element type, which the loop over a braced list needs.
    for (auto* control :
         {static_cast<rt::DisplayObject*>(_owner.get()), static_cast<rt::DisplayObject*>(_target.get()),
          static_cast<rt::DisplayObject*>(_time.get()), static_cast<rt::DisplayObject*>(_recall.get()),
          static_cast<rt::DisplayObject*>(_quick.get())})
        if (control) control->dispose();
    SuspendRender::dispose();
}

}  // namespace game
