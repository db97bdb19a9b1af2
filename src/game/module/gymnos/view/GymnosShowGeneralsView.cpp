/*
 * Plays the result of a pull as a chain of tweens over a dimmed stage. showClip takes tiles from
 * the shared pool and starts them with flyIn, tileArrived counts them, and the last one brings up
 * the again button; overClip sends them off and the last to leave calls showClip again. The
 * entries are read from TavernData as the tiles start, so the new result must be stored there
 * first. setBgPos has to run after initialize and before the first showClip, since the grid is
 * fitted above the price it places. The tweens call back into this object, so they are cancelled
 * before anything else is torn down.
 */
#include "game/module/gymnos/view/GymnosShowGeneralsView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "game/common/HudHooks.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/TavernData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/gymnos/view/GymnosEntry.h"
#include "game/utils/NumbUtils.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Transitions.h"
#include "runtime/anim/Tween.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr const char* BACKGROUND = "hero/HeroBg.img";
constexpr double TALL_CLIP = 110;  // the background's bottom cut on 4:3 screens
constexpr double TALL_RAISE = 60;  // the grid stands higher on 4:3 screens
constexpr double TITLE_HEIGHT = 40;
constexpr double HEADER_BOTTOM = 96;   // the foot of the panel's title bar
constexpr double BUTTON_BOTTOM = 130;  // the again button's top above the background's bottom
constexpr double PRICE_HEIGHT = 30, HINT_HEIGHT = 28;
// Half of this shifts the number left of the button's middle, to make up for the icon beside it.
constexpr double PRICE_ICON_ROOM = 40;
constexpr double LEAVE_BELOW = 20;
constexpr double LEAVE_SCALE_X = 0.3, LEAVE_SCALE_Y = 0.1;
constexpr uint32_t COLUMNS = 4;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;

// One list for the whole program: a tile outlives the overlay that gave it back, and the last one
// returned is the first taken.
std::vector<std::shared_ptr<GeneralItem>>& pool() {
    static std::vector<std::shared_ptr<GeneralItem>> tiles;
    return tiles;
}

bool tall() {
    return engine::GameConfig::WIDTH_HEIGHT_RATIO == "43";
}

double stageWidth() {
    return engine::StageConstants::stageWidth;
}

double stageHeight() {
    return engine::StageConstants::stageHeight;
}

}  // namespace

GymnosShowGeneralsView::GymnosShowGeneralsView() = default;

GymnosShowGeneralsView::~GymnosShowGeneralsView() = default;

size_t GymnosShowGeneralsView::pooledTiles() {
    return pool().size();
}

// Reaches the tiles lying in the pool; those an overlay still shows come back to it later.
void GymnosShowGeneralsView::resetPoolForTests() {
    for (const auto& tile : pool()) tile->dispose();
    pool().clear();
}

void GymnosShowGeneralsView::initialize() {
    // The cover goes in first and lies under everything else, so it gets the taps that no tile or
    // button takes. Its size is kept at 1 or more even when the stage has none yet.
    _cover = std::make_shared<rt::Quad>(std::max(1.0, stageWidth()), std::max(1.0, stageHeight()), 0x000000);
    _cover->setAlpha(DIM_ALPHA);
    addChild(_cover);
    _bgClip = std::make_shared<rt::Sprite>();
    // The background must not catch touches, or a tap on it would not reach the cover that closes
    // the overlay.
    _bgClip->setTouchable(false);
    addChild(_bgClip);
    _bg = std::make_shared<engine::JImage>();
    // Centred on the given width once its size is known.
    _bg->setCompleteFun([this] { _bg->setX((stageWidth() - _bg->width()) / 2); });
    _bgClip->addChild(_bg);
    _title = std::make_shared<engine::JTextField>(stageWidth(), TITLE_HEIGHT, "", 0xFFE27A, true);
    _title->setFontSize(26);
    _title->setTouchable(false);
    addChild(_title);
    _group = std::make_shared<rt::Sprite>();
    addChild(_group);
    // A picture may be missing from the skin, so the light and the price icon can stay null and
    // later uses check for it.
    _light = engine::SkinAssets::image("img_btnAgainBg");
    if (_light) {
        _light->setTouchable(false);
        addChild(_light);
    }
    _priceIcon = engine::SkinAssets::image(_currencyIcon);
    if (_priceIcon) {
        _priceIcon->setTouchable(false);
        addChild(_priceIcon);
    }
    _price = std::make_shared<engine::JTextField>(BUTTON_WIDTH, PRICE_HEIGHT, "", TEXT_COLOUR);
    _price->setTouchable(false);
    addChild(_price);
    _btn = std::make_shared<GreenButton>("", BUTTON_WIDTH, BUTTON_HEIGHT);
    _btn->setName("gymnosAgainButton");  // for the desktop's control input
    _btn->setCdFlag(CdFlag::RECRUIT);
    _btn->setCoolDown(1);
    _btnListener = _btn->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) {
        // Disabled before the call, not after: a refusal may come back during the call and enable
        // the button again, and that must be the last word.
        _btn->setEnabled(false);
        if (callBack) callBack(_count);
    });
    addChild(_btn);
    _hint = std::make_shared<engine::JTextField>(stageWidth(), HINT_HEIGHT,
                                                 TypeTexts::word("gymnos.wordTips"), TEXT_COLOUR);
    _hint->setTouchable(false);
    addChild(_hint);
    _touchListener = _cover->addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) { onTouch(e); });
    // Comes last because it touches the button, the price and the hint, which must all exist by
    // now.
    showAgain(false);
}

// Each position builds on the one before: the bottom edge gives the button, the button the price
// and the hint, the price its icon. On a 4:3 stage 640 high the bottom is 530, the button stands
// at 400, the price at 370 and the hint at 464.
void GymnosShowGeneralsView::setBgPos(double y, double width) {
    _bgY = y;
    _width = width;
    const double bottom = stageHeight() - (tall() ? TALL_CLIP : 0);
    _bg->setY(y);
    // A top below the bottom edge gives an empty clip instead of a negative height.
    _bgClip->setClipRect(rt::Rectangle{(stageWidth() - width) / 2, y, width, std::max(0.0, bottom - y)});
    _title->setY(HEADER_BOTTOM);
    const double buttonY = bottom - BUTTON_BOTTOM;
    _btn->setX((stageWidth() - BUTTON_WIDTH) / 2);
    _btn->setY(buttonY);
    if (_light) {
        _light->setX((stageWidth() - _light->width()) / 2);
        _light->setY(buttonY + (BUTTON_HEIGHT - _light->height()) / 2);
    }
    // The icon and the number stand together over the button's middle.
    _price->setHAlign(rt::HAlign::Left);
    // With a button 150 wide the number starts 55 in, which is 20 left of the middle, and the icon
    // ends 4 before it.
    _price->setX(_btn->x() + BUTTON_WIDTH / 2 - PRICE_ICON_ROOM / 2);
    _price->setY(buttonY - PRICE_HEIGHT);
    if (_priceIcon) {
        _priceIcon->setX(_price->x() - _priceIcon->width() - 4);
        _priceIcon->setY(buttonY - PRICE_HEIGHT + (PRICE_HEIGHT - _priceIcon->height()) / 2);
    }
    _hint->setY(buttonY + BUTTON_HEIGHT + 4);
}

void GymnosShowGeneralsView::changeIcon(const std::string& assetName) {
    // Kept even when there is no icon to swap, so a call before initialize decides which picture
    // is built there.
    _currencyIcon = assetName;
    if (!_priceIcon) return;
    // If the skin lacks the new picture, the old icon stays.
    if (auto icon = engine::SkinAssets::image(assetName)) {
        // Worked out from the new icon's own width, as the two pictures may differ; the right edge
        // stays 4 before the number.
        icon->setX(_price->x() - icon->width() - 4);
        icon->setY(_priceIcon->y());
        icon->setTouchable(false);
        const bool shown = _priceIcon->visible();
        // Inserted at the old icon's index while that one is still a child, which keeps the
        // drawing order.
        addChildAt(icon, getChildIndex(_priceIcon.get()));
        _priceIcon->removeFromParent();
        _priceIcon = icon;
        _priceIcon->setVisible(shown);
    }
}

// The first eight tiles fill two rows of four; the ninth and tenth take the middle two columns of
// the third row. Of ten tiles, index 8 gets column 1 and row 2, so it stands half a tile left of
// the centre and one tile below it; index 9 is its mirror on the right. A single tile lands on 0,
// 0. Depends on _count, not on the number of tiles held.
rt::Point GymnosShowGeneralsView::tilePlace(size_t index) const {
    const size_t column = index < 8 ? index % COLUMNS : index - 7;
    const size_t row = index < 8 ? index / COLUMNS : 2;
    const double across = _count == 1 ? 1 : COLUMNS;
    const double rows = _count == 1 ? 1 : 3;
    return {(double(column) + 0.5 - across / 2) * _tileWidth, (double(row) + 0.5 - rows / 2) * _tileHeight};
}

void GymnosShowGeneralsView::placeGroup() {
    // The grid is centred on the stage, between the title and the price where the tiles would not fit.
    const double rows = _count == 1 ? 1 : 3;
    // The title stands right over the grid, and both under the panel's own title bar.
    const double top = HEADER_BOTTOM + TITLE_HEIGHT;
    const double bottom = _price->y();
    // Kept at 1 or more, so the scale stays positive even when the price stands above the title's
    // foot.
    const double room = std::max(1.0, bottom - top);
    // Shrinks but never enlarges. With the price at 480 the room is 480 - 136 = 344; three rows of
    // tiles 150 high need 450, so the scale is about 0.76. Without a tile height the scale is 1,
    // which avoids a division by zero.
    const double scale = _tileHeight > 0 ? std::min(1.0, room / (rows * _tileHeight)) : 1.0;
    _group->setScaleX(scale);
    _group->setScaleY(scale);
    _group->setX(stageWidth() / 2);
    // Where the whole grid fits, about the stage's middle, yet never over the title nor the price.
    const double half = rows * _tileHeight / 2;
    // A shrunk grid fills the room and is centred in it, which puts the title back at 96.
    // Otherwise the inner max keeps the upper limit from falling below the lower one, which
    // std::clamp does not allow.
    const double centre = scale < 1 ? (top + bottom) / 2
                                    : std::clamp(stageHeight() / 2 - (tall() ? TALL_RAISE : 0), top + half,
                                                 std::max(top + half, bottom - half));
    _title->setY(centre - half * scale - TITLE_HEIGHT);
    _group->setY(centre);
}

void GymnosShowGeneralsView::showClip(uint32_t count) {
    if (count == 0) return;
    // Tweens still running from an earlier result would report arrivals into the new count.
    cancelTweens();
    if (engine::Pools::resource) _bg->setUrl(BACKGROUND);
    // The same count keeps the tiles in place and just flies them in again. The first call always
    // takes tiles, as _count starts at 0 and a count of 0 has been turned away.
    if (count != _count) {
        releaseTiles();
        takeTiles(count);
        const TavernData& tavern = TavernData::getInstance();
        const uint32_t price = count == 1 ? tavern.money1 : tavern.money10;
        _price->setText(tavern.moneyType == TavernData::MONEY_COINS ? NumbUtils::numbToString(price)
                                                                    : std::to_string(price));
    }
    // Set after the comparison above and before placeGroup and flyIn, which lay out the grid and
    // count arrivals by it.
    _count = count;
    _title->setText(GymnosEntry::word("gymnos.title", {std::to_string(count)}));
    _btn->setText(GymnosEntry::word("gymnos.btnAgain", {std::to_string(count)}));
    showAgain(false);
    // Both resets must precede the loop: flyIn writes the general types, and for an empty tile it
    // counts the arrival at once.
    _arrived = 0;
    _generalTypes.assign(_tiles.size(), 0);
    placeGroup();
    for (size_t i = 0; i < _tiles.size(); ++i) flyIn(i);
}

void GymnosShowGeneralsView::takeTiles(uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        std::shared_ptr<GeneralItem> tile;
        if (!pool().empty()) {
            tile = pool().back();
            pool().pop_back();
        } else {
            tile = engine::JUnit::create<GeneralItem>();
        }
        tile->stopEventImmediate = true;  // a tap on a tile is not a tap on the ground
        // The cell's own width: a level badge that sticks out does not move the grid.
        _tileWidth = tile->skin() ? tile->skin()->width() : tile->width();
        _tileHeight = tile->height();
        // With the pivot in the middle, a tile's position is its centre, as tilePlace gives it,
        // and it grows and turns about that point.
        tile->setPivotX(_tileWidth / 2);
        tile->setPivotY(_tileHeight / 2);
        _group->addChild(tile);
        // The index is also the tile's place in _tiles, because releaseTiles has emptied the list
        // before.
        _tileListeners.push_back(
            tile->addEventListener(engine::JUnit::TRIGGERED, [this, i](rt::Event&) { onTile(i); }));
        _tiles.push_back(tile);
    }
}

// Gives the tiles back in the state a new user expects: emptied, and without the scale, turn and
// fading that a cancelled tween may have left half done.
void GymnosShowGeneralsView::releaseTiles() {
    // The listeners go first, so a tile in the pool no longer calls this overlay when tapped.
    _tileListeners.clear();
    for (const auto& tile : _tiles) {
        tile->removeFromParent();
        tile->clear();
        tile->setScaleX(1);
        tile->setScaleY(1);
        tile->setRotation(0);
        tile->setAlpha(1);
        pool().push_back(tile);
    }
    _tiles.clear();
    _generalTypes.clear();
}

void GymnosShowGeneralsView::flyIn(size_t index) {
    const auto& tile = _tiles[index];
    // An index past the end of the result gives an empty line, which goes on as item type 0 and
    // makes an empty tile.
    const TavernData::Line entry = TavernData::getInstance().getIndex(index);
    // From the group's centre.
    tile->setX(0);
    tile->setY(0);
    tile->setScaleX(START_SCALE);
    tile->setScaleY(START_SCALE);
    tile->setAlpha(0);
    tile->setRotation(0);
    const auto shown = GymnosEntry::show(*tile, entry ? entry->idItemType : 0);
    _generalTypes[index] = shown.value_or(0);
    // A short list or an item without a row: the tile stays empty and does not hold up the end.
    if (!shown) {
        tile->setVisible(false);
        // Counted here because no tween will do it; without this the again button would never
        // appear.
        tileArrived();
        return;
    }
    tile->setVisible(true);
    const rt::Point place = tilePlace(index);
    // The delay is the same for all tiles, so they set out together. One takes 0.3 s of waiting,
    // 0.2 s of flight and 0.1 s each for growing to 1.05 and settling, 0.7 s in all.
    auto arrive = std::make_shared<rt::Tween>(tile, ARRIVE_TIME, rt::Transitions::EASE_IN);
    arrive->moveTo(place.x, place.y).scaleTo(1).fadeTo(1).setDelay(ARRIVE_DELAY);
    auto grow = std::make_shared<rt::Tween>(tile, BOUNCE_TIME, rt::Transitions::EASE_OUT);
    grow->scaleTo(BOUNCE_SCALE);
    auto settle = std::make_shared<rt::Tween>(tile, BOUNCE_TIME, rt::Transitions::EASE_IN);
    settle->scaleTo(1).setOnComplete([this] { tileArrived(); });
    grow->setNextTween(settle);
    arrive->setNextTween(grow);
    // Only the first tween is handed to the juggler and the other two follow as its next ones.
    // They are listed all the same, so that cancelTweens can remove whichever is running.
    _tweens.push_back(grow);
    _tweens.push_back(settle);
    play(arrive);
}

void GymnosShowGeneralsView::tileArrived() {
    // Compared with the count asked for, empty tiles included: of ten, the ninth arrival returns
    // and the tenth goes on.
    if (++_arrived < _count) return;
    showAgain(true);
}

// Visibility and enabling change together here. After a tap on again the button stays visible but
// disabled, which is how MC_over tells a waiting overlay from a finished one.
void GymnosShowGeneralsView::showAgain(bool shown) {
    _btn->setVisible(shown);
    if (_light) _light->setVisible(shown);
    _price->setVisible(shown);
    if (_priceIcon) _priceIcon->setVisible(shown);
    _hint->setVisible(shown);
    _btn->setEnabled(shown);
}

bool GymnosShowGeneralsView::MC_over() const {
    return _btn && _btn->enabled() && _btn->visible() && _hint->visible();
}

// Sends the visible tiles towards the again button's lower right corner, then shows the next
// result. The count is carried over, since the again button asks for as many as are on show.
void GymnosShowGeneralsView::overClip() {
    cancelTweens();
    showAgain(false);
    // The again button's corner, in the grid's space.
    const double scale = _group->scaleX() > 0 ? _group->scaleX() : 1.0;
    // The tiles move in the group's scaled space, so the distance on the stage is divided by the
    // scale: 75 to the right at a scale of 0.75 becomes 100.
    const rt::Point to{(_btn->x() + BUTTON_WIDTH - _group->x()) / scale,
                       (_btn->y() + BUTTON_HEIGHT + LEAVE_BELOW - _group->y()) / scale};
    _left = 0;
    const uint32_t count = _count;
    size_t moving = 0;
    for (size_t i = 0; i < _tiles.size(); ++i) {
        const auto& tile = _tiles[i];
        // Hidden tiles get no tween, so they are left out of the number waited for.
        if (!tile->visible()) continue;
        ++moving;
        auto leave = std::make_shared<rt::Tween>(tile, LEAVE_TIME, rt::Transitions::EASE_IN);
        leave->moveTo(to.x, to.y)
            .animate("scaleX", LEAVE_SCALE_X)
            .animate("scaleY", LEAVE_SCALE_Y)
            .animate("rotation", std::numbers::pi)
            .setDelay(LEAVE_STAGGER * double(i));
        std::weak_ptr<GeneralItem> weak = tile;
        leave->setOnComplete([this, weak, count] {
            if (auto arrived = weak.lock()) arrived->setRotation(0);
            HudHooks::pulseGenerals();  // each tile lands in the generals button's pulse
            // The last tile to land starts the next result, whichever that is.
            if (++_left == _leaving) showClip(count);
        });
        play(leave);
    }
    // Known only after the loop; the callbacks that compare with it run later, when the juggler
    // advances the tweens.
    _leaving = moving;
    // With no tile on the move no callback would come, so the next result starts right away.
    if (moving == 0) showClip(count);
}

void GymnosShowGeneralsView::onTile(size_t index) {
    // The types are empty between two sets of tiles, hence the bounds check; a type of 0 opens no
    // card.
    if (index < _generalTypes.size()) GymnosEntry::openCard(_generalTypes[index]);
}

// Closes the overlay on a tap that starts and ends on the ground without a drag.
void GymnosShowGeneralsView::onTouch(rt::Event& event) {
    auto& touches = static_cast<rt::TouchEvent&>(event);
    const rt::Touch* touch = touches.getTouch(_cover.get());
    if (!touch) return;
    const rt::Point at{touch->globalX(), touch->globalY()};
    switch (touch->phase()) {
        case rt::TouchPhase::BEGAN:
            // Decided at the press: one made while the tiles still fly does not close, even if it
            // is released after they have arrived.
            _armed = MC_over();
            _down = at;
            break;
        case rt::TouchPhase::MOVED:
            // Moving more than 10 along either axis disarms for good; coming back to the starting
            // point does not count as a tap.
            if (std::abs(at.x - _down.x) > TAP_DISTANCE || std::abs(at.y - _down.y) > TAP_DISTANCE)
                _armed = false;
            break;
        case rt::TouchPhase::ENDED:
            // Everything is checked again at the release, since the button may have been used
            // meanwhile or the finger may have jumped without a move. The overlay is only taken
            // off its parent, so it can serve the next pull.
            if (_armed && MC_over() && std::abs(at.x - _down.x) <= TAP_DISTANCE &&
                std::abs(at.y - _down.y) <= TAP_DISTANCE)
                removeFromParent();
            _armed = false;
            break;
        default:
            break;
    }
}

void GymnosShowGeneralsView::play(std::shared_ptr<rt::Tween> tween) {
    // Listed before it starts, so that cancelTweens finds it.
    _tweens.push_back(tween);
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(tween);
}

void GymnosShowGeneralsView::cancelTweens() {
    if (auto juggler = engine::StageConstants::frameJuggler())
        for (const auto& tween : _tweens) juggler->remove(tween);
    _tweens.clear();
}

void GymnosShowGeneralsView::dispose() {
    // The tweens hold this object and its tiles, so they stop before the tiles go back to the
    // pool.
    cancelTweens();
    _touchListener.reset();
    _btnListener.reset();
    // Takes the tiles out of the group before the base class is disposed of, so they stay usable
    // for other overlays.
    releaseTiles();
    callBack = nullptr;
    engine::BaseSprite::dispose();
    // These are still null if initialize never ran.
    for (const auto& child : std::initializer_list<rt::DisplayObjectPtr>{_bg, _title, _btn, _price, _hint})
        if (child) child->dispose();
}

}  // namespace game
