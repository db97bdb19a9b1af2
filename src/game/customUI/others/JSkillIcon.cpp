/*
 * Stacks a title, a level gauge, a lock and a backing square around the inherited icon and turns a
 * short press into a click. `initilize` builds the parts, so `title`, `setTitle` and `dolayout`
 * check for null to work before it and after `dispose`. A touch runs through `onUnitTouchHandler`,
 * which on release calls the callback and then dispatches TRIGGERED; the cell listens to its own
 * event and passes it to `onClickHandler`. The `_guy` flag is written by `setGuy`, also by way of
 * `setEnabled`, and read by `dolayout`, which shows or removes the lock.
 */
#include "game/customUI/others/JSkillIcon.h"

#include <cmath>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "engine/display/SkinAssets.h"
#include "engine/net/ByteUtils.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr uint32_t SQUARE_COLOR = 0x333333;
constexpr double GAUGE_HEIGHT = JSkillIcon::TITLE_HEIGHT * 2 / 3;
constexpr double TITLE_FONT_SIZE = 16;

// The title's font size by its length in UTF-8 bytes.
double titleFontSize(const std::string& title) {
    int32_t bytes = engine::ByteUtils::getStrByteLen(title);
    // Up to 21 bytes keep 16, 22 to 26 get 14, and 27 or more get 12. Eight Chinese characters of
    // 3 bytes each make 24 bytes and so 14; a ninth makes 27 and so 12.
    return bytes > 26 ? 12 : bytes >= 22 ? 14 : TITLE_FONT_SIZE;
}

}  // namespace

JSkillIcon::JSkillIcon()
    : engine::JIcon(engine::SkinAssets::image("img_kejitubiaobg_"), nullptr,
                    engine::SkinAssets::image("img_kejitubiaobg")) {}

JSkillIcon::~JSkillIcon() = default;

void JSkillIcon::initilize() {
    engine::JIcon::initilize();
    _square = std::make_shared<rt::Quad>(SQUARE_SIZE, SQUARE_SIZE, SQUARE_COLOR);
    _square->setX(SQUARE_X);
    _square->setY(SQUARE_Y);
    // Inserting at the icon's own index pushes the icon up one place, so the square lies directly
    // under it.
    addChildAt(_square, getChildIndex(_icon.get()));

    _title = std::make_shared<engine::JTextField>(TITLE_WIDTH, TITLE_HEIGHT, "", TITLE_COLOR);
    _title->setVAlign(rt::VAlign::Top);
    _title->setFontSize(TITLE_FONT_SIZE);
    _title->setX(SQUARE_X);
    _title->setY(TITLE_Y);
    addChild(_title);

    _labelGauge = std::make_shared<engine::LabelGauge>(
        engine::SkinAssets::image("img_lianmengbangzhujingyantiao_")->texture(),
        engine::SkinAssets::image("img_lianmengbangzhujingyantiao")->texture(), 2);
    _labelGauge->setBarSize(TITLE_WIDTH, GAUGE_HEIGHT);
    // The trees draw their cells smaller than built: the level reads at the title's first size.
    _labelGauge->label()->setFontSize(TITLE_FONT_SIZE);
    _labelGauge->setX(SQUARE_X);
    // 157 + 20.5 + 5 = 182.5, inside the title's box, which ends at 198. The title is aligned to
    // the top to leave this lower part to the gauge.
    _labelGauge->setY(TITLE_Y + TITLE_HEIGHT / 2 + 5);
    // A starting figure, shown until a caller sets the gauge through `labelGauge()`.
    _labelGauge->setRatio(0.8, "4/5");
    addChild(_labelGauge);

    _lock = engine::SkinAssets::image("img_lock");
    // The lock is centred on the square but not added here; `dolayout` puts it on display while
    // `_guy` is set.
    _lock->setX(SQUARE_X + (SQUARE_SIZE - _lock->width()) / 2);
    _lock->setY(SQUARE_Y + (SQUARE_SIZE - _lock->height()) / 2);

    // Measured once, before the lock or the max-level mark is added, so `getWidth` and `getHeight`
    // stay the same when those come and go.
    _cellWidth = width();
    _cellHeight = height();
    _triggeredListener = addEventListener(TRIGGERED, [this](rt::Event&) { onClickHandler(); });
}

std::string JSkillIcon::title() const {
    return _title ? _title->text() : std::string();
}

void JSkillIcon::setTitle(const std::string& value) {
    if (!_title) return;
    _title->setText(value);
    // An empty title keeps the font size of the one before.
    if (!value.empty()) _title->setFontSize(titleFontSize(value));
}

void JSkillIcon::getMaxLevel() {
    if (_maxLevelMark) return;
    _maxLevelMark = engine::SkinAssets::image("img_jinengmanbgmanji");
    if (_skin) {
        _maxLevelMark->setX(_skin->x());
        _maxLevelMark->setY(_skin->y());
    }
    // With the skin at index 0 the mark goes to 1, over the skin and under the other parts.
    // Without a displayed skin it goes to the very bottom.
    int above = onDisplay(_skin) ? getChildIndex(_skin.get()) + 1 : 0;
    addChildAt(_maxLevelMark, above);
}

void JSkillIcon::removeMaxLev() {
    if (!_maxLevelMark) return;
    _maxLevelMark->removeFromParent(true);
    // Clearing the pointer lets `getMaxLevel` build a new mark later.
    _maxLevelMark.reset();
}

void JSkillIcon::setGuy(bool value) {
    if (value == _guy) return;
    _guy = value;
    if (_disabledSkin) {
        // The disabled skin is added before `dolayout` adds the lock, so a newly added lock lies
        // over it.
        if (value)
            addChild(_disabledSkin);
        else
            takeOff(_disabledSkin);
    }
    dolayout();
}

void JSkillIcon::setEnabled(bool value) {
    // `setGuy` alone shows the lock and leaves the enabled state as it was; this method changes
    // both together.
    setGuy(!value);
    engine::JIcon::setEnabled(value);
}

void JSkillIcon::dolayout() {
    engine::JIcon::dolayout();
    if (_icon && _square) {
        double w = _icon->width(), h = _icon->height();
        // Centred across the square and standing on its bottom edge: a 100 x 120 icon goes to x =
        // 22 + 19 = 41 and y = 17 + 138 - 120 = 35.
        _icon->setX(SQUARE_X + (SQUARE_SIZE - w) / 2);
        _icon->setY(SQUARE_Y + SQUARE_SIZE - h);
        // An icon of exactly 138 x 138 covers the square, so the square leaves the display; the
        // flag keeps later layouts from repeating this.
        if (!_squareRemoved && w == SQUARE_SIZE && h == SQUARE_SIZE) {
            _square->removeFromParent();
            _squareRemoved = true;
        }
    }
    if (!_lock) return;
    if (_guy)
        addChild(_lock);
    else
        _lock->removeFromParent();
}

void JSkillIcon::onUnitTouchHandler(const rt::TouchEvent& event) {
    if (!enabled() || !touchable()) return;
    const rt::Touch* touch = event.getTouch(this);
    if (!touch) return;
    // Global coordinates, because the cell moves along with a dragged tree and a local position
    // would hardly change under the finger.
    rt::Point at{touch->globalX(), touch->globalY()};
    switch (touch->phase()) {
        case rt::TouchPhase::BEGAN:
            _pressed = true;
            _startPoint = at;
            if (_selectSkin) addChild(_selectSkin);
            break;
        case rt::TouchPhase::MOVED:
            // Each axis is tested alone: a move of (4, 4) keeps the press, (5, 0) cancels it.
            // Moving back does not restore it, since only BEGAN sets `_pressed`.
            if (_pressed && (std::abs(at.x - _startPoint.x) >= CANCEL_DISTANCE ||
                             std::abs(at.y - _startPoint.y) >= CANCEL_DISTANCE)) {
                _pressed = false;
                takeOff(_selectSkin);
            }
            break;
        case rt::TouchPhase::ENDED:
            if (!_pressed) break;
            // Cleared before the calls below, so the callback and the listeners already see the
            // cell released.
            _pressed = false;
            takeOff(_selectSkin);
            {
                // The callback or a listener may dispose this cell: keep it alive to the end.
                auto self = weak_from_this().lock();
                // Runs on a copy, so the callback may replace or clear `_touchCallBackFun` while
                // it is running.
                if (auto fun = _touchCallBackFun) fun();
                dispatchEventWith(TRIGGERED, true);
            }
            break;
        default:
            break;
    }
}

void JSkillIcon::dispose() {
    if (isDisposed()) return;
    _triggeredListener.reset();
    // The list holds its own references to the parts, which keeps them alive through the loop.
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_square), rt::DisplayObjectPtr(_labelGauge), rt::DisplayObjectPtr(_title),
          rt::DisplayObjectPtr(_maxLevelMark), rt::DisplayObjectPtr(_lock)})
        if (part) part->removeFromParent(true);
    _square.reset();
    _labelGauge.reset();
    _title.reset();
    _maxLevelMark.reset();
    _lock.reset();
    engine::JIcon::dispose();
}

}  // namespace game
