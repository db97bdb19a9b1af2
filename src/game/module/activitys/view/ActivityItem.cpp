/*
 * Draws one activity's row and keeps its phase, badge and countdown current. initUI() builds the
 * parts, setData() binds the row to a type and fills in name and icon, and refresh() works out the
 * rest from the stored time window. refresh() is reached from setData(), from the one-second event
 * and from updateActivityTime(), and the Refresh value it gets decides which text it uses and
 * whether badge and colour may change. A tap opens the detail window through the event bus.
 */
#include "game/module/activitys/view/ActivityItem.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/ViewManager.h"
#include "game/configs/RowPicture.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/ActivityDefailMediator.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double ICON_COLUMN_X = 20;
constexpr double ICON_COLUMN_WIDTH = 110;
// The icon column ends at 20 + 110 = 130 and the plate starts 14 left of the text, at 136, so
// column and plate do not overlap.
constexpr double TEXT_X = 150;
constexpr double COUNTDOWN_WIDTH = 230;
constexpr uint32_t NAME_COLOUR = 0x49200C;
constexpr uint32_t PHASE_COLOUR = 0x805946;
constexpr const char* PLATE_SKIN = "s9_payBg";

using Phase = ActivityLogic::Phase;

// The first `activities` row of the type, or null.
std::shared_ptr<const activitiesvo> rowOf(uint32_t type) {
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->activities)
            if (entry.row && uint32_t(entry.row->type) == type) return entry.row;
    return nullptr;
}

std::string text(const char* key) {
    return TypeTexts::word(std::string(ActivityItem::TEXTS) + key);
}

}  // namespace

// The looks are static, so the returned reference and the texts in it stay valid for the whole
// run; setBadge() relies on that when it keeps the name's pointer.
const ActivityItem::Look& ActivityItem::lookOf(Phase phase) {
    static const Look running{"img_activityStartBig", "des5", "des8", 0xAE5C12};
    // No colour of its own: the countdown keeps whatever colour the row had before.
    static const Look preparing{"img_activityRightNowBig", "des4", "des9", std::nullopt};
    static const Look upcoming{"img_activityNoneBig", "des6", "des10", 0x7C0601};
    static const Look ended{"img_activityNoneBig", "des3", "des7", 0x7C0601};
    switch (phase) {
        case Phase::Running:
            return running;
        case Phase::Preparing:
            return preparing;
        case Phase::Upcoming:
            return upcoming;
        case Phase::Ended:
            break;
    }
    return ended;
}

// Running and ended rows aim at the window's end, the two phases before it at its start. A window
// from 1000 to 5000 gives 5000 while running and 1000 while preparing or upcoming.
uint32_t ActivityItem::targetOf(const ActivityTimeVo& window, Phase phase) {
    return phase == Phase::Running || phase == Phase::Ended ? window.nEndTime : window.nStartTime;
}

ActivityItem::ActivityItem(double itemW) : _itemW(itemW) {}

void ActivityItem::initUI() {
    engine::JOpenListItem::initUI();
    const bool wide = engine::GameConfig::WIDTH_HEIGHT_RATIO == "43";
    _bg = engine::SkinAssets::image(wide ? "img_ItemBg43" : "img_ItemBg");
    _bg->setWidth(_itemW);
    _bg->setHeight(HEIGHT);
    _title->addChild(_bg);
    // The row's dark words stand on a light plate, whatever the row picture's shade.
    _arrow = engine::SkinAssets::image("img_jiantou");
    // The arrow is placed first because the plate's width and the countdown's position are
    // measured from its x. It joins the row later, above the plate.
    _arrow->setX(_itemW - 20 - _arrow->width());
    _arrow->setY((HEIGHT - _arrow->height()) / 2);
    auto plate =
        engine::SkinAssets::s9(PLATE_SKIN, std::max(1.0, _arrow->x() - 10 - (TEXT_X - 14)), HEIGHT - 24);
    plate->setX(TEXT_X - 14);
    plate->setY(12);
    plate->setTouchable(false);
    _title->addChild(plate);
    _icon = std::make_shared<engine::JImage>();
    _icon->setTouchable(false);
    // The picture's size is known once loading completes, so centring waits for this callback.
    _icon->setCompleteFun([this] { placeIcon(); });
    _title->addChild(_icon);
    _name =
        std::make_shared<engine::JTextField>(_itemW - TEXT_X - COUNTDOWN_WIDTH, 40, "", NAME_COLOUR, true);
    _name->setFontSize(26);
    _name->setHAlign(rt::HAlign::Left);
    _name->setX(TEXT_X);
    _name->setY(28);
    _title->addChild(_name);
    _phase = std::make_shared<engine::JTextField>(_itemW - TEXT_X - 60, 60, "", PHASE_COLOUR);
    _phase->setFontSize(20);
    _phase->setHAlign(rt::HAlign::Left);
    _phase->setVAlign(rt::VAlign::Top);
    _phase->setX(TEXT_X);
    _phase->setY(76);
    _title->addChild(_phase);
    _title->addChild(_arrow);
    _countdown = std::make_shared<engine::JTextField>(COUNTDOWN_WIDTH, 44, "", NAME_COLOUR);
    _countdown->setFontSize(30);
    _countdown->setHAlign(rt::HAlign::Right);
    _countdown->setX(_arrow->x() - 24 - COUNTDOWN_WIDTH);
    _countdown->setY(24);
    _title->addChild(_countdown);
    _registration = InterFaceRegistration(this);
    // The row's picture takes the finger for the whole row (the list's tap listens on the row); the
    // words and marks over it let touches through to it.
    for (const auto& part : {rt::DisplayObjectPtr(_name), rt::DisplayObjectPtr(_phase),
                             rt::DisplayObjectPtr(_countdown), rt::DisplayObjectPtr(_arrow)})
        part->setTouchable(false);
}

// Binds the row to a type, or empties it when the value holds anything but a uint32_t. Before
// initUI() it stops after storing the type. Texts and badge are wiped before the refresh, so a
// reused row shows no phase of its former activity if the new one has no stored window.
void ActivityItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    const auto* type = std::any_cast<uint32_t>(&value);
    _type = type ? std::optional<uint32_t>(*type) : std::nullopt;
    if (!_name) return;
    auto row = _type ? rowOf(*_type) : nullptr;
    // For the desktop's control input.
    setName(_type ? "activityItem" + std::to_string(*_type) : std::string());
    _name->setText(row ? TypeTexts::dbName(row->comment) : std::string());
    _icon->setUrl(row ? RowPicture::url(row->catalog, uint32_t(row->icon)) : std::string());
    _phase->setText("");
    _countdown->setText("");
    setBadge(nullptr);
    if (!_type) {
        _tick.reset();
        _ticking = false;
        return;
    }
    // One listener serves every type the row is given, as refresh() reads _type when it runs.
    // Without a bus _ticking stays false, and the next setData() with a type tries again.
    if (!_ticking)
        if (auto bus = engine::Pools::eventDispatcher) {
            _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND,
                                          [this](rt::Event&) { refresh(Refresh::Tick); });
            _ticking = true;
        }
    refresh(Refresh::Received);
}

// The row's own empty value shows nothing.
void ActivityItem::clear() {
    setData(std::any());
}

void ActivityItem::refresh(Refresh when) {
    if (!_type || !_phase) return;
    auto window = ActivityData::getInstance().getActiviTime(*_type);
    // A store emptied while the list is open leaves the row without a phase.
    if (!window) return;
    const Phase phase = ActivityLogic::phaseAt(*window, ActivityLogic::serverSeconds());
    const Look& look = lookOf(phase);
    // A running row reads des5 when it gets its type and des8 from the first tick or push on.
    _phase->setText(text(when == Refresh::Received ? look.firstText : look.laterText));
    _countdown->setText(engine::TimerUtils::getDayAndTime(double(HeartBeat::getInstance().systemDate()),
                                                          double(targetOf(*window, phase)) * 1000));
    // A push changes the words at once; the badge follows at the next second.
    if (when == Refresh::Pushed) return;
    setBadge(look.badge);
    if (look.colour) _countdown->setColor(*look.colour);
}

void ActivityItem::updateActivityTime() {
    refresh(Refresh::Pushed);
}

void ActivityItem::setBadge(const char* name) {
    // Two names are compared by content; if either is null the pointers decide, and they match
    // when both are null. An unchanged badge is kept, which spares a new image every second.
    const bool same = _badgeName && name ? std::string_view(_badgeName) == name : _badgeName == name;
    if (same) return;
    if (_badge) _badge->removeFromParent(true);
    _badge.reset();
    _badgeName = name;
    if (!name) return;
    _badge = engine::SkinAssets::image(name);
    _badge->setTouchable(false);
    _badge->setX(6);
    _badge->setY(6);
    _title->addChild(_badge);
}

void ActivityItem::placeIcon() {
    if (!_icon) return;
    // An icon 80 wide lands at 20 + (110 - 80) / 2 = 35.
    _icon->setX(ICON_COLUMN_X + (ICON_COLUMN_WIDTH - _icon->width()) / 2);
    _icon->setY((HEIGHT - _icon->height()) / 2);
}

void ActivityItem::onClick() {
    if (!_type) return;
    // A null player counts as one without an alliance, so the tap gives a hint and opens nothing.
    if (*_type == ALLIANCE_ACTIVITY && (!CityData::player || CityData::player->allianceId == 0)) {
        HintView::hint(text("joinAlliance"));
        return;
    }
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    bus->dispatchEventWith(
        ViewManager::ADD_PANEL, false,
        std::static_pointer_cast<engine::Mediator>(engine::Mediator::create<ActivityDefailMediator>(*_type)));
}

void ActivityItem::dispose() {
    if (isDisposed()) return;
    _tick.reset();
    _ticking = false;
    _registration.reset();
    // The callback captures this, and the image may outlive the row's pointer to it, so the link
    // is cut before the release.
    if (_icon) _icon->setCompleteFun(nullptr);
    _bg.reset();
    _badge.reset();
    _icon.reset();
    _name.reset();
    _phase.reset();
    _countdown.reset();
    _arrow.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
