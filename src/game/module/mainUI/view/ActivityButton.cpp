/*
 * Shows which timed activities are running and how long the shown one has left. updateActivityTime
 * collects the known types and starts a listener on the one-second event; each tick compares their
 * time windows with the clock, updates the running list and redraws. The icon's load callback and
 * drawState both lead to layout, which places the plates around the picture and starts the turn
 * that drawState ends. Changes to the countdown go on to keepInside, which shifts the whole button
 * once a right limit is set.
 */
#include "game/module/mainUI/view/ActivityButton.h"

#include <algorithm>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/activitiesvo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/type/EventType.h"
#include "game/module/activitys/view/ActivitysMediator.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/utils/TouchUtils.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Image.h"

namespace game {

namespace {
constexpr const char* TAP = "activityButtonTap";
constexpr const char* NO_TIME = "00:00:00";
constexpr double PLATE_HEIGHT = 26;
constexpr double PLATE_OVERLAP = 8;
constexpr double PLATE_PADDING = 16;
}  // namespace

ActivityButton::ActivityButton() {
    setName(NAME);
    _icon = std::make_shared<engine::JImage>();
    // The plates are placed from the picture's size, so they can only be laid out once it has
    // loaded.
    _icon->setCompleteFun([this] { layout(); });
    addChild(_icon);
    _titleBg = engine::SkinAssets::image("img_TextBg1");
    _titleBg->setTouchable(false);
    addChild(_titleBg);
    _title = HudSupport::label(0, PLATE_HEIGHT, HudSupport::word("activity.activityTime"), 16);
    _title->setHAlign(rt::HAlign::Center);
    _title->setAutoSize(rt::AutoSize::Horizontal);
    _timeBg = engine::SkinAssets::image("img_TextBg2");
    _timeBg->setTouchable(false);
    addChild(_timeBg);
    // Above the countdown plate, which overlaps the title's.
    addChild(_title);
    _time = HudSupport::label(0, PLATE_HEIGHT, NO_TIME, 18);
    _time->setHAlign(rt::HAlign::Center);
    _time->setAutoSize(rt::AutoSize::Horizontal);
    addChild(_time);
    setCountdownShown(false);
    setVisible(false);
}

void ActivityButton::initialize() {
    _registration = InterFaceRegistration(this);
    TouchUtils::addEventListener(
        TAP, [this](rt::Event&) { onTap(); }, std::static_pointer_cast<rt::DisplayObject>(_icon));
}

void ActivityButton::updateActivityTime() {
    _index = 0;
    // The old listener goes first, so that without a dispatcher no earlier tick keeps running.
    _tick.reset();
    for (uint32_t type : ActivityData::getInstance().indexs())
        if (std::find(_newTimeVec.begin(), _newTimeVec.end(), type) == _newTimeVec.end())
            _newTimeVec.push_back(type);
    if (auto bus = engine::Pools::eventDispatcher)
        _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { tick(); });
}

void ActivityButton::dataDispose() {
    // The activity store may clear after this view in the same broadcast: nothing is read from it.
    _tick.reset();
    // Types are otherwise only added, so without this the next account would go on checking the
    // last one's.
    _newTimeVec.clear();
    _newVec.clear();
    _index = 0;
    _now = _cycleTime = 0;
    _cycleBo = false;
    _icon->clear();
    _title->setText(HudSupport::word("activity.activityTime"));
    _time->setText(NO_TIME);
    setCountdownShown(false);
    setVisible(false);
}

void ActivityButton::tick() {
    _now = serverSecond();
    const ActivityData& store = ActivityData::getInstance();
    for (uint32_t type : _newTimeVec) {
        auto time = store.getActiviTime(type);
        // A type without a time entry keeps the state it had: it is neither added nor taken out.
        if (!time) continue;
        auto running = std::find(_newVec.begin(), _newVec.end(), type);
        // The end second is already outside: a window from 100 to 200 runs from 100 through 199.
        if (int64_t(time->nStartTime) <= _now && _now < int64_t(time->nEndTime)) {
            if (running == _newVec.end()) _newVec.push_back(type);
        } else if (running != _newVec.end()) {
            _newVec.erase(running);
            if (_index > 0) --_index;
        }
    }
    // Keeps the index valid for drawState, which reads _newVec[_index] unchecked when the list
    // isn't empty.
    if (_index >= _newVec.size()) _index = 0;
    setVisible(true);
    drawState(_now);
}

void ActivityButton::drawState(int64_t now) {
    if (_newVec.empty()) {
        _icon->setUrl(ActivityButtonType::DEFALTICONURL);
        _title->setText(HudSupport::word("activity.activityOver"));
        setCountdownShown(false);
        return;
    }
    _title->setText(HudSupport::word("activity.activityTime"));
    setCountdownShown(true);
    if (_newVec.size() == 1) {
        _index = 0;
        _icon->setUrl(iconOf(_newVec.front()));
        showTimeLeft(_newVec.front(), now);
    } else if (auto time = ActivityData::getInstance().getActiviTime(_newVec[_index]);
               time && int64_t(time->nEndTime) >= now) {
        _icon->setUrl(iconOf(_newVec[_index]));
        // _cycleBo is false after a turn has ended, so the next activity is laid out here and its
        // own turn begins.
        if (!_cycleBo) layout();
        showTimeLeft(_newVec[_index], now);
    }
    // No turn is counted until layout has found a picture with a width.
    if (!_cycleBo) return;
    showTimeLeft(_newVec[_index], now);
    if (_newVec.size() == 1) return;
    if (now - _cycleTime >= REPEAT_SECONDS) {
        _cycleBo = false;
        // The icon changes on the next tick. With three running, index 2 goes to (2 + 1) % 3 = 0,
        // back to the first.
        _index = (_index + 1) % _newVec.size();
    }
}

void ActivityButton::layout() {
    const auto& image = _icon->image();
    // Returning here leaves _cycleBo as it was, so a missing picture starts no turn.
    if (!image || image->width() <= 0) return;
    const double w = image->width(), h = image->height();
    _icon->setAlpha(0);
    // A title wider than the picture sticks out equally on both sides: a picture of 80 and a text
    // of 100 give a plate of 116 at x = -18.
    _titleBg->setWidth(std::max(w, _title->textWidth() + PLATE_PADDING));
    _titleBg->setHeight(PLATE_HEIGHT);
    _titleBg->setX((w - _titleBg->width()) / 2);
    _titleBg->setY(h - PLATE_HEIGHT);
    _timeBg->setHeight(PLATE_HEIGHT);
    // With a picture 80 high the title plate stands at 54 and this one at 54 + 26 - 8 = 72.
    _timeBg->setY(_titleBg->y() + PLATE_HEIGHT - PLATE_OVERLAP);
    _title->setX(_titleBg->x() + (_titleBg->width() - _title->width()) / 2);
    _title->setY(_titleBg->y());
    _time->setY(_timeBg->y());
    placeCountdown();
    // The icon was made transparent above and fades back in; without a juggler it must be set
    // opaque at once or it would stay invisible.
    if (auto juggler = engine::StageConstants::frameJuggler())
        juggler->tween(_icon, FADE_SECONDS, {{"alpha", 1}});
    else
        _icon->setAlpha(1);
    _cycleTime = serverSecond();
    _cycleBo = true;
}

void ActivityButton::showTimeLeft(uint32_t type, int64_t now) {
    auto time = ActivityData::getInstance().getActiviTime(type);
    if (!time) return;
    // Both times are seconds and the text is made from milliseconds: an end of 1000 at second 940
    // passes 60000.
    _time->setText(engine::TimerUtils::showTime(double(int64_t(time->nEndTime) - now) * 1000));
    placeCountdown();
}

void ActivityButton::placeCountdown() {
    // The plate grows with its text, centred under the title's.
    _timeBg->setWidth(_time->textWidth() + PLATE_PADDING);
    _timeBg->setX(_titleBg->x() + (_titleBg->width() - _timeBg->width()) / 2);
    _time->setX(_timeBg->x() + (_timeBg->width() - _time->width()) / 2);
    keepInside();
}

// Takes the current x as the wanted place, so the button must be positioned before this call.
void ActivityButton::keepLeftOf(double right) {
    _placedX = x();
    _rightLimit = right;
    keepInside();
}

void ActivityButton::keepInside() {
    if (!_rightLimit) return;
    const auto& image = _icon->image();
    double extent = image ? image->width() : 0;
    // A hidden plate takes no room, which is why setCountdownShown also ends in keepInside.
    for (const auto& plate : {_titleBg, _timeBg})
        if (plate->visible()) extent = std::max(extent, plate->x() + plate->width());
    // Starts from _placedX, not the current x, so the button moves back out when the countdown
    // narrows. Placed at 700 with a limit of 795, an extent of 120 gives 675 and one of 80 gives
    // 700 again.
    setX(std::min(_placedX, *_rightLimit - extent));
}

void ActivityButton::setCountdownShown(bool shown) {
    _timeBg->setVisible(shown);
    _time->setVisible(shown);
    keepInside();
}

bool ActivityButton::countdownShown() const {
    return _time->visible();
}

std::string ActivityButton::iconUrl() const {
    return _icon->url();
}

// Builds the path from the first row of the type: catalog "activity" and icon 7 give
// "activity/7.img".
std::string ActivityButton::iconOf(uint32_t type) {
    // Without a row of that type the icon stays the idle one.
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->activities)
            if (entry.row && uint32_t(entry.row->type) == type)
                return entry.row->catalog + "/" + std::to_string(entry.row->icon) + ".img";
    return ActivityButtonType::DEFALTICONURL;
}

int64_t ActivityButton::serverSecond() {
    return static_cast<int64_t>(std::floor(HudSupport::nowMs() / 1000));
}

void ActivityButton::onTap() {
    HudSupport::dispatch(ViewManager::ADD_PANEL, PanelClass::of<ActivitysMediator>());
    if (NoobData::actiCmpl) return;
    // Set before the step is sent, so later taps only open the window.
    NoobData::actiCmpl = true;
    NoobNetLogic::setNoobStep(600);
}

void ActivityButton::dispose() {
    _tick.reset();
    _registration.reset();
    TouchUtils::removeEventListener(TAP, {}, std::static_pointer_cast<rt::DisplayObject>(_icon));
    engine::BaseSprite::dispose();
}

}  // namespace game
