/*
 * Lays out one overview tile and turns a tap on it into a detail panel. The constructor creates
 * and places the parts with empty texts; setInfo fills them and, with the first kind it is given,
 * starts listening for touches. A touch is followed from press to release and ends in onClick if
 * it stayed near its start. The tile's height depends on the current body text, so it has to be
 * read after setInfo.
 */
#include "game/module/centralCity/view/CentralCityItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/module/centralCity/view/CentralDeatilFightMediator.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr double ICON_SIZE = 32;
constexpr double PAD = 10;
constexpr double BODY_FONT = 18;
// Dark on the yellow band; light on the red band of the building tiles.
constexpr uint32_t TITLE_COLOUR = 0x49200C;
constexpr uint32_t TITLE_ON_RED_COLOUR = 0xFFF1D0;
// Light on the panel's dark content background.
constexpr uint32_t BODY_COLOUR = 0xF0E2C0;

}  // namespace

CentralCityItem::CentralCityItem(double width, double height, bool left, std::string style,
                                 std::string iconName)
    : _width(width), _minHeight(height), _left(left), _style(std::move(style)) {
    // Style and side are part of the asset name, as in "s9_titleYellowLeft"; another style needs
    // art under both names.
    _band = engine::SkinAssets::s9("s9_title" + _style + (_left ? "Left" : "Right"), _width, BAND_HEIGHT);
    addChild(_band);
    double titleX = PAD;
    if (_style == "Yellow") {
        _icon = engine::SkinAssets::image(iconName.empty() ? "img_RType_1" : iconName);
        _icon->setWidth(ICON_SIZE);
        _icon->setHeight(ICON_SIZE);
        _icon->setX(PAD);
        _icon->setY((BAND_HEIGHT - ICON_SIZE) / 2);
        addChild(_icon);
        // With an icon the title starts at 10 + 32 + 10 = 52, without one at 10.
        titleX += ICON_SIZE + PAD;
    }
    _title = std::make_shared<engine::JTextField>(_width - titleX - PAD, BAND_HEIGHT, "",
                                                  _style == "Red" ? TITLE_ON_RED_COLOUR : TITLE_COLOUR, true);
    _title->setHAlign(rt::HAlign::Left);
    _title->setX(titleX);
    addChild(_title);
    // The body and level columns meet without overlap: in a tile 300 wide the body spans 10 to 220
    // and the level 220 to 290. The height of 1 is a start value, as both fields grow vertically
    // with their text.
    _data = std::make_shared<engine::JTextField>(_width - LEVEL_WIDTH - 2 * PAD, 1, "", BODY_COLOUR);
    _lev = std::make_shared<engine::JTextField>(LEVEL_WIDTH, 1, "", BODY_COLOUR);
    for (const auto& text : {_data, _lev}) {
        text->setFontSize(BODY_FONT);
        text->setVAlign(rt::VAlign::Top);
        text->setAutoSize(rt::AutoSize::Vertical);
        text->setY(BAND_HEIGHT + PAD / 2);
        addChild(text);
    }
    _data->setHAlign(rt::HAlign::Left);
    _data->setX(PAD);
    _lev->setHAlign(rt::HAlign::Right);
    _lev->setX(_width - LEVEL_WIDTH - PAD);
}

CentralCityItem::~CentralCityItem() = default;

double CentralCityItem::tileHeight() const {
    // The taller column decides: a body of 95.2 gives 40 + 10 + 96 = 146, and a minimum height of
    // 160 would win over that.
    const double body = std::max(_data->textHeight(), _lev->textHeight());
    return std::max(_minHeight, BAND_HEIGHT + PAD + std::ceil(body));
}

// Fields left empty keep what the tile shows, so a caller may update a single text. A kind can be
// replaced this way but not taken back.
void CentralCityItem::setInfo(const Info& info) {
    if (info.title) _title->setHtmlText(*info.title);
    if (info.data) _data->setHtmlText(*info.data);
    if (info.lev) _lev->setText(*info.lev);
    if (info.type) {
        // The listener is added with the first kind alone; later kinds just replace the value,
        // which onClick reads at the time of the tap.
        if (!_type)
            _touchListener = addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) {
                if (auto* touch = dynamic_cast<rt::TouchEvent*>(&e)) onTouch(*touch);
            });
        _type = info.type;
    }
}

void CentralCityItem::onTouch(const rt::TouchEvent& event) {
    const rt::Touch* touch = event.getTouch(this);
    if (!touch) return;
    const rt::Point at{touch->globalX(), touch->globalY()};
    switch (touch->phase()) {
        case rt::TouchPhase::BEGAN:
            _armed = true;
            _down = at;
            break;
        case rt::TouchPhase::MOVED:
            // Each axis is checked by itself, so a move of 10 by 10 is still a tap and one of 11
            // by 0 is not. Once disarmed, the touch stays a drag even if the finger returns.
            if (std::abs(at.x - _down.x) > TAP_DISTANCE || std::abs(at.y - _down.y) > TAP_DISTANCE)
                _armed = false;
            break;
        case rt::TouchPhase::ENDED:
            if (_armed) onClick();
            _armed = false;
            break;
        default:
            break;
    }
}

void CentralCityItem::onClick() {
    // Needed because the method is public and can be called on a tile without a kind.
    if (!_type) return;
    if (ViewManager::instance().isPop(engine::Mediator::classNameOf<CentralDeatilFightMediator>())) return;
    auto panel = engine::Mediator::create<CentralDeatilFightMediator>();
    // Set before the panel is handed to the view manager, so it is added with its kind known.
    panel->setType(*_type);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

void CentralCityItem::dispose() {
    // The listener's callback captures this, so it is dropped before the sprite is taken down.
    _touchListener.reset();
    rt::Sprite::dispose();
}

}  // namespace game
