/*
 * Draws one march row and keeps its countdown running. The row holds only a position: `setData`
 * and `onClick` both resolve it through `marchAt`, so a tap works on what the store holds at that
 * moment. `setData` fills the parts the level allows and subscribes to the one-second tick;
 * `updateTime` then moves the gauge until the arrival. `initUI` must have run before data can be
 * shown, and `stopTicking` is the common way out when the row is emptied, disposed, arrived or
 * below the time level.
 */
#include "game/module/watchTower/view/WatchTowerPageListItem.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/ViewManager.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/watchTower/logic/WatchTowerLogic.h"
#include "game/module/watchTower/view/WatchTowerDetailMediator.h"
#include "game/module/watchTower/view/WatchTowerSkin.h"
#include "game/module/watchTower/view/WatchTowerUint.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double PAD = 15;
// The icon with a pad on both sides: 90 + 2 * 15 = 120.
constexpr double TEXT_X = WatchTowerUint::SIZE + 2 * PAD;
constexpr double ARROW_SIZE = 40;
constexpr double GAUGE_HEIGHT = 26;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;

// Null when the value holds no `uint32_t` or the position is past the end of the ids. The pointer
// form of `any_cast` yields null on a wrong type instead of throwing, so an empty `std::any` is
// fine here.
std::shared_ptr<MapMarchDataReceiveVo> marchAt(const std::any& value) {
    const auto* position = std::any_cast<uint32_t>(&value);
    const auto& ids = MarchTowerData::getInstance().ids();
    if (!position || *position >= ids.size()) return nullptr;
    return MarchTowerData::getInstance().getVobyI64March(ids[*position]);
}

}  // namespace

WatchTowerPageListItem::WatchTowerPageListItem(double width) : _width(width) {}

WatchTowerPageListItem::~WatchTowerPageListItem() = default;

void WatchTowerPageListItem::initUI() {
    engine::JOpenListItem::initUI();
    _bg = engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, ROW_HEIGHT - 4);
    _title->addChild(_bg);
    _icon = engine::JUnit::create<WatchTowerUint>();
    _icon->setX(PAD);
    _icon->setY((ROW_HEIGHT - WatchTowerUint::SIZE) / 2);
    _title->addChild(_icon);
    // What remains between icon and arrow. For a width of 600 it is 600 - 120 - 40 - 30 = 410; the
    // gauge is then 270 wide from x 260 to 530, and the arrow starts at 545.
    const double textWidth = _width - TEXT_X - ARROW_SIZE - 2 * PAD;
    _line = std::make_shared<engine::JTextField>(textWidth, 56, "", TEXT_COLOUR);
    _line->setFontSize(18);
    _line->setHAlign(rt::HAlign::Left);
    _line->setX(TEXT_X);
    _line->setY(6);
    // The level-dependent parts start hidden; `setData` decides which of them appear.
    _line->setVisible(false);
    _title->addChild(_line);
    _arrow = engine::SkinAssets::image("img_jiantou");
    _arrow->setWidth(ARROW_SIZE);
    _arrow->setHeight(ARROW_SIZE);
    _arrow->setX(_width - ARROW_SIZE - PAD);
    _arrow->setY((ROW_HEIGHT - ARROW_SIZE) / 2);
    _arrow->setVisible(false);
    _title->addChild(_arrow);
    _timeLabel = std::make_shared<engine::JTextField>(130, GAUGE_HEIGHT,
                                                      TypeTexts::word("watchTower.watchDes17"), TEXT_COLOUR);
    _timeLabel->setFontSize(18);
    _timeLabel->setHAlign(rt::HAlign::Left);
    _timeLabel->setX(TEXT_X);
    _timeLabel->setY(76);
    _timeLabel->setVisible(false);
    _title->addChild(_timeLabel);
    // The lower bound of 1 keeps the gauge's width positive in a very narrow row.
    _gauge = std::make_shared<engine::JProgressBar>(
        std::max(1.0, textWidth - 140), GAUGE_HEIGHT, engine::SkinAssets::s9(ProgressTime::FILL_SKIN),
        engine::SkinAssets::s9(ProgressTime::BACKGROUND_SKIN), "");
    if (const auto& label = _gauge->textField()) label->setColor(TEXT_COLOUR);
    // With a maximum of 1 the arrival ratio can be set as the value directly.
    _gauge->setMaximum(1);
    _gauge->setX(TEXT_X + 140);
    _gauge->setY(76);
    _gauge->setVisible(false);
    _title->addChild(_gauge);
}

// May run again on a row that already shows a march, so visibility is set both ways and an
// existing tick subscription is kept, not doubled.
void WatchTowerPageListItem::setData(const std::any& value) {
    auto march = marchAt(value);
    // A march gone from the store shows an empty row that opens nothing.
    if (!march || !_icon) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    const uint32_t level = WatchTowerSkin::watchTowerLev();
    const WatchTowerLogic& logic = WatchTowerLogic::getInstance();
    _icon->watchIconVisuble(false);
    _icon->setUrl(logic.getTypeUrl(march->sMarchType));
    if (level >= LINE_LEVEL) {
        const std::string city = CityData::cityDataFull ? CityData::cityDataFull->cityName : std::string();
        _line->setText(TypeTexts::word("watchTower.watchDes18") + city +
                       TypeTexts::word("watchTower.watchDes2") + logic.getTypeName(march->sMarchType) +
                       TypeTexts::word("watchTower.watchDes20"));
    }
    _line->setVisible(level >= LINE_LEVEL);
    _arrow->setVisible(level >= DETAIL_LEVEL);
    // A row that was ticking before must also be stopped here, or the next tick would go on
    // updating a hidden gauge.
    if (level < TIME_LEVEL) {
        _timeLabel->setVisible(false);
        _gauge->setVisible(false);
        stopTicking();
        return;
    }
    _timeLabel->setVisible(true);
    _gauge->setVisible(true);
    // The march's times are scaled by 1000 to match the millisecond clock. Converting to double
    // first keeps a present-day count of seconds, about 1.7 billion, from overflowing 32-bit
    // arithmetic.
    _start = double(march->nStartTime) * 1000;
    _end = double(march->nEndTime) * 1000;
    // One subscription serves whatever march the row shows, since the handler reads `_start` and
    // `_end` afresh. Without a dispatcher the flag stays false, so a later `setData` tries again.
    if (!_ticking)
        if (auto bus = engine::Pools::eventDispatcher) {
            _tick =
                bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { updateTime(); });
            _ticking = true;
        }
    // Draws the first state at once instead of waiting up to a second. If the march has already
    // arrived, this call hides the gauge and ends the subscription just made.
    updateTime();
}

// An empty ratio means there is no countdown left to show. Otherwise the bar takes the ratio and
// the text is made from the current time and the arrival time.
void WatchTowerPageListItem::updateTime() {
    const double now = double(HeartBeat::getInstance().systemDate());
    const auto ratio = WatchTowerLogic::arrivalRatio(now, _start, _end);
    if (!ratio) {
        // Arrived: the gauge goes, the row stays until the server's push removes the march.
        _timeLabel->setVisible(false);
        _gauge->setVisible(false);
        stopTicking();
        return;
    }
    _gauge->setValue(*ratio);
    _gauge->setText(engine::TimerUtils::getDayAndTime(now, _end));
}

// Dropping the scoped listener ends the subscription. The flag is cleared with it so that
// `setData` can subscribe again.
void WatchTowerPageListItem::stopTicking() {
    _tick.reset();
    _ticking = false;
}

// The level is checked at the tap, not taken from the arrow's visibility, so a level changed since
// the row was filled counts.
void WatchTowerPageListItem::onClick() {
    if (WatchTowerSkin::watchTowerLev() < DETAIL_LEVEL) return;
    auto march = marchAt(data());
    if (!march) return;
    CountryNetLogic::getInstance().queryWatchTowerMarchDetail(march->i64MarchID);
    // This form of `any_cast` throws on a wrong type, but a non-null result from `marchAt` has
    // already proved that the data is a `uint32_t`.
    auto panel = engine::Mediator::create<WatchTowerDetailMediator>(std::any_cast<uint32_t>(data()));
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

void WatchTowerPageListItem::clear() {
    stopTicking();
    // The icon stands for the whole of `initUI`: before that has run there are no parts to empty.
    if (_icon) {
        _icon->watchIconVisuble(false);
        _icon->setUrl("");
        _line->setText("");
        for (const rt::DisplayObjectPtr& part :
             {rt::DisplayObjectPtr(_line), rt::DisplayObjectPtr(_arrow), rt::DisplayObjectPtr(_timeLabel),
              rt::DisplayObjectPtr(_gauge)})
            if (part) part->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

void WatchTowerPageListItem::dispose() {
    // Stopped first because the tick handler captures `this` and would otherwise still call into a
    // disposed row.
    stopTicking();
    engine::JOpenListItem::dispose();
}

}  // namespace game
