/*
 * Runs the tutorial's dialog, highlight and input blocker on one layer, through static calls over
 * a single lazily made view. show lays out the dialog and starts its entrance, which waits for the
 * portrait, raises it, fades the text box in and only then accepts a tap; the tap hides the dialog
 * before it runs the callback or finishes the step. One full-stage quad serves as both the
 * dialog's dimming and the invisible blocker, told apart by its alpha. The highlight has its own
 * shapes and arrow and can be shown or hidden apart from the dialog. Without a layer, none of
 * these is put on screen.
 */
#include "game/module/noob/view/NoobView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobRect.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/app/Log.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

using engine::StageConstants;

// Dialog layout, in the view's coordinates.
constexpr double PORTRAIT_LIFT = 40;   // the portrait's bottom above the view's bottom
constexpr double TEXT_BOX_SHIFT = 40;  // the text box reaches this far past the view's right
constexpr double TEXT_MARGIN = 80;     // the text is this much narrower than its box
constexpr double TEXT_X = 50, TEXT_Y = 30;
constexpr double NEXT_ARROW_LIFT = 60;  // the next-arrow's top above the view's bottom
constexpr double MIRROR_SHIFT = 150;    // the text box moves left on the other side
constexpr double MIRROR_RIGHT = 640;    // the mirrored box's right edge
constexpr double MIRROR_TEXT_X = 30;
constexpr double DEFAULT_OFFSET = 22, MIRROR_OFFSET = 66;
constexpr double TEXT_SIZE = 24;
// Animation.
constexpr double RISE = 100, RISE_TIME = 0.5, FADE_TIME = 0.5;
constexpr double NEXT_ARROW_BOB = 10, ARROW_BOB = 15, BOB_TIME = 1;
constexpr double ARROW_GAP = 10;
// Highlight styles that place the arrow otherwise than above the frame.
constexpr uint32_t STYLE_BELOW = 8, STYLE_TURNED = 6;

// Prefers the pool's juggler and falls back to the stage's; the result can still be null, so
// callers check it and then go without animation.
std::shared_ptr<rt::Juggler> juggler() {
    return engine::Pools::juggler ? engine::Pools::juggler : StageConstants::frameJuggler();
}

// Takes the tween out of the juggler and empties the handle. Both matter: startOpening reads a
// filled _riseTween as a rise still running.
void stopTween(std::shared_ptr<rt::Tween>& tween) {
    if (!tween) return;
    if (auto j = juggler()) j->remove(tween);
    tween.reset();
}

// A style read as an unsigned number; one that names no number reads 0.
uint32_t styleNumber(const std::optional<std::string>& style) {
    if (!style) return 0;
    uint32_t value = 0;
    const std::string& text = *style;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

// The mask: the dimming under the dialog and the input blocker, which tells a finger why its
// touches do nothing while the dialog enters or the blocker is up.
class NoobMask : public rt::Quad, public rt::HeldTouches {
public:
    NoobMask() : rt::Quad(0, 0, 0x000000) {}
    std::string touchesHeld() const override { return NoobView::maskTouchesHeld(); }
};

NoobView& NoobView::instance() {
    if (!_instance) _instance = std::make_shared<NoobView>();
    return *_instance;
}

NoobView::NoobView()
    : _portrait(std::make_shared<engine::JImage>()),
      _textBox(std::make_shared<rt::Sprite>()),
      _textBg(engine::SkinAssets::image("img_guideBg")),
      _nextArrow(engine::SkinAssets::image("img_guideArrow")),
      _arrow(engine::SkinAssets::image("img_NoobArrow")) {
    // The text's width comes from the background picture, so _textBg has to be initialised before
    // this point.
    auto text = std::make_shared<engine::JTextField>(_textBg->width() - TEXT_MARGIN, TEXT_SIZE);
    text->setFontSize(TEXT_SIZE);
    text->setHAlign(rt::HAlign::Left);
    text->setVAlign(rt::VAlign::Top);
    text->setAutoSize(rt::AutoSize::Vertical);
    text->setTouchable(false);
    _text = text;
    _textBox->addChild(_textBg);
    _textBox->addChild(_text);
    _textBox->addChild(_nextArrow);
    _textBox->setAlpha(0);
    addChild(_portrait);
    addChild(_textBox);
    _arrow->setTouchable(false);
    setName(NAME);
    _rect = engine::ViewBaseSkin::create<NoobRect>(StageConstants::stageWidth, StageConstants::stageHeight);

    // Runs on success and on failure alike. It starts the entrance only if a show is already
    // waiting for the picture; otherwise it just leaves the flag for the next show.
    auto loaded = [this] {
        _portraitReady = true;
        if (_opening && !_riseTween) startOpening();
    };
    _portrait->setCompleteFun(loaded);
    // A missing guide picture leaves the dialog without it rather than never opening.
    _portrait->setFaultFun(loaded);
    _touchListener = addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) { onDialogTouch(e); });
    place(false);
}

NoobView::~NoobView() = default;

const std::shared_ptr<rt::Quad>& NoobView::mask() {
    if (!_mask) {
        _mask = std::make_shared<NoobMask>();
        // The handler looks up the instance at touch time, because the mask can be up as a blocker
        // before any view exists.
        _mask->addEventListener(rt::TouchEvent::TOUCH, [](rt::Event& e) {
            if (_instance) _instance->onDialogTouch(e);
        });
    }
    // Done on every call, since the quad is kept while the stage size may have changed.
    _mask->readjustSize(StageConstants::stageWidth, StageConstants::stageHeight);
    return _mask;
}

// The dimming is added before the view, so the dialog lies above it. The layout made here may
// still use the previous portrait's size; startOpening lays out again once the picture is ready.
bool NoobView::show(const std::string& words, const std::string& portrait, std::function<void()> callback) {
    if (words.empty() || !_layer) return false;
    NoobView& view = instance();
    view._callback = std::move(callback);
    view._text->setText(words);
    const bool other = !portrait.empty();
    view.place(other);
    const auto& dim = mask();
    dim->setAlpha(DIM_ALPHA);
    _layer->addChild(dim);
    _layer->addChild(_instance);

    const std::string url = other ? portrait : DEFAULT_GUIDE;
    if (url != view._portrait->url()) {
        // Lowered before setUrl, because the load's end raises it again. With an unchanged address
        // the flag is kept, and a picture already loaded lets the entrance start at once.
        view._portraitReady = !engine::Pools::resource;  // nothing to load a picture with
        if (engine::Pools::resource) view._portrait->setUrl(url);
    }
    view._opening = false;
    view.startOpening();
    return true;
}

// Lays the dialog out for one side, then fits it to the stage. With a 500 wide background the
// plain side puts it at 600 - 500 + 40 = 140 and the text at 190; the mirrored side spans 140 to
// 640 with the text at 170, and the whole box is shifted 150 left.
void NoobView::place(bool mirrored) {
    const double stageWidth = StageConstants::stageWidth, stageHeight = StageConstants::stageHeight;
    if (mirrored != _mirrored) {
        _mirrored = mirrored;
        // A negative scale flips the background about its own x, which is why the mirrored branch
        // positions it by its right edge.
        _textBg->setScaleX(mirrored ? -1 : 1);
    }
    const double bgWidth = _textBg->texture() ? std::fabs(_textBg->width()) : 0;
    _portraitY = VIEW_HEIGHT - PORTRAIT_LIFT - _portrait->height();
    _portrait->setY(_portraitY);
    _textBg->setY(VIEW_HEIGHT - _textBg->height());
    _text->setY(_textBg->y() + TEXT_Y);
    _nextArrowY = VIEW_HEIGHT - NEXT_ARROW_LIFT;
    _nextArrow->setY(_nextArrowY);
    if (!mirrored) {
        _portrait->setX(0);
        _textBox->setX(0);
        _textBg->setX(VIEW_WIDTH - bgWidth + TEXT_BOX_SHIFT);
        _text->setX(_textBg->x() + TEXT_X);
        _nextArrow->setX(VIEW_WIDTH - _nextArrow->width());
        setX(std::floor((stageWidth - VIEW_WIDTH) / 2) - DEFAULT_OFFSET);
    } else {
        _portrait->setX(VIEW_WIDTH - _portrait->width());
        _textBox->setX(-MIRROR_SHIFT);
        _textBg->setX(MIRROR_RIGHT);  // mirrored: it reaches leftwards from here
        _text->setX(MIRROR_RIGHT - bgWidth + MIRROR_TEXT_X);
        _nextArrow->setX(MIRROR_RIGHT - bgWidth + MIRROR_TEXT_X);
        setX(std::floor((stageWidth - VIEW_WIDTH) / 2) - MIRROR_OFFSET);
    }
    // On a narrow stage (an upright phone) the offsets would push the box past an edge: it moves back
    // onto the stage, a margin in from its edges, and shrinks where it is wider than the room left.
    const rt::Rectangle span = getBounds(this);
    const double room = stageWidth - 2 * EDGE_MARGIN;
    const double scale = span.width > room && room > 0 ? room / span.width : 1;
    setScaleX(scale);
    setScaleY(scale);
    // The span's edges in the parent's coordinates, after scaling. A left edge at 2 moves the view
    // 3 to the right. A right edge past the margin moves it left by the overflow, but by no more
    // than the free space at the left, so that edge keeps its margin too.
    const double left = x() + span.x * scale, right = left + span.width * scale;
    if (left < EDGE_MARGIN)
        setX(x() + EDGE_MARGIN - left);
    else if (right > stageWidth - EDGE_MARGIN)
        setX(x() - std::min(right - (stageWidth - EDGE_MARGIN), left - EDGE_MARGIN));
    // Centred by the nominal view height, not by the measured bounds: a stage 800 high with scale
    // 0.5 gives (800 - 130) / 2 = 335.
    setY(std::floor((stageHeight - VIEW_HEIGHT * scale) / 2));
}

// Entered from show and again from the portrait's load handler. If the picture is not ready it
// leaves _opening set and returns, and that flag is what makes the load handler call back.
void NoobView::startOpening() {
    if (_opening && _riseTween) return;  // once at a time
    _opening = true;
    _tappable = false;
    _portrait->setAlpha(0);
    _textBox->setAlpha(0);
    if (!_portraitReady) return;  // the end of its load starts it
    auto j = juggler();
    // With nothing to animate with, the dialog goes straight to its final state and can be tapped
    // at once.
    if (!j) {
        opened();
        return;
    }
    place(_mirrored);  // the portrait's size is known now
    // Must follow place, which puts the portrait at its resting height; the rise starts 100 below
    // that and ends on it.
    _portrait->setY(_portraitY + RISE);
    _riseTween = j->tween(_portrait, RISE_TIME, {{"y", _portraitY}, {"alpha", 1}});
    // The text box fades in only after the rise, so the dialog takes taps about one second after
    // the entrance starts. _opening stays set through both stages.
    _riseTween->setOnComplete([this] {
        _riseTween.reset();
        if (auto jug = juggler()) {
            _fadeTween = jug->tween(_textBox, FADE_TIME, {{"alpha", 1}});
            _fadeTween->setOnComplete([this] {
                _fadeTween.reset();
                opened();
            });
        }
    });
}

// The one place that makes the dialog tappable. It sets the final alpha and position itself, so
// the result is the same whether or not the tweens ran.
void NoobView::opened() {
    _opening = false;
    _portrait->setAlpha(1);
    _portrait->setY(_portraitY);
    _textBox->setAlpha(1);
    // The old bob is stopped and the arrow put back first, so that repeated openings all start
    // from the same resting height.
    stopTween(_nextArrowTween);
    _nextArrow->setY(_nextArrowY);
    if (auto j = juggler()) {
        _nextArrowTween = j->tween(_nextArrow, BOB_TIME, {{"y", _nextArrowY - NEXT_ARROW_BOB}});
        _nextArrowTween->setReverse(true).setRepeatCount(0);
    }
    _tappable = true;
    rt::tracef("the tutorial dialog is open at step {}", NoobData::index);
}

std::string NoobView::touchesHeld() const {
    if (!dialogShown() || _tappable) return {};
    return "the tutorial dialog's entrance runs, and a tap does nothing until it has opened";
}

// The dialog is tested first because the mask is shared: while a dialog is up the quad is its
// dimming, and only otherwise is it reported as the blocker.
std::string NoobView::maskTouchesHeld() {
    if (_instance && _instance->dialogShown()) {
        if (!_instance->_tappable) return _instance->touchesHeld();
        return "the tutorial dialog is open, and a tap anywhere goes to it (press noobView)";
    }
    return "the tutorial blocks input while it saves a step or moves the camera";
}

// Receives touches on the view and on the mask. It acts when the finger goes down, not when it
// lifts. The _tappable test also drops touches on the blocker while no dialog is open.
void NoobView::onDialogTouch(rt::Event& event) {
    if (!_tappable) return;
    const auto& touches = static_cast<const rt::TouchEvent&>(event);
    const auto* target = dynamic_cast<const rt::DisplayObject*>(event.currentTarget());
    if (!target || !touches.getTouch(target, rt::TouchPhase::BEGAN)) return;
    tap();
}

void NoobView::tap() {
    // The callback is moved out first, because hide clears it through stopDialog. Hiding comes
    // before the call, so a callback that opens the next dialog does not have it closed again. The
    // step is a copy, so a later setNoobId cannot change which one is finished.
    std::function<void()> callback = std::move(_callback);
    const std::string step = _noobId;
    hide();
    if (callback)
        callback();
    else
        NoobManager::getInstance().finishStep(step);
}

// Stops the entrance at any stage and drops the callback without calling it. Lowering _tappable
// makes further touches do nothing until the next opening ends.
void NoobView::stopDialog() {
    stopTween(_riseTween);
    stopTween(_fadeTween);
    stopTween(_nextArrowTween);
    _nextArrow->setY(_nextArrowY);
    _opening = false;
    _tappable = false;
    _textBox->setAlpha(0);
    _callback = nullptr;
}

void NoobView::hide() {
    // Done before the instance test, since showMask can put the mask up without a view.
    if (_mask) _mask->removeFromParent();
    if (!_instance) return;
    _instance->removeFromParent();
    _instance->stopDialog();
}

bool NoobView::dialogShown() const {
    // The layer test is needed: without a layer, a view that has no parent would compare equal to
    // it and count as shown.
    return _layer && parent() == _layer.get();
}

bool NoobView::showArrowRect(const std::optional<rt::Rectangle>& frame,
                             const std::optional<std::string>& style) {
    if (!frame || !_layer) return false;
    NoobView& view = instance();
    NoobRect& rect = *view._rect;
    // The highlight is built once with the view, so its size is refreshed before each draw; the
    // bands are computed from it.
    rect.setViewWidth(StageConstants::stageWidth);
    rect.setViewHeight(StageConstants::stageHeight);
    // The presence of a style decides, not its content: even an empty one selects the rectangular
    // hole.
    if (style)
        rect.drawRect(*frame);
    else
        rect.drawDiamond(*frame);
    // Added before the arrow, which showArrow then puts above the bands.
    _layer->addChild(view._rect);
    showArrow(frame, style);
    // Where the hole stands, so that a driver can press what it frames as a finger would.
    rt::tracef("the tutorial highlights step {} at {} {} {} {}", NoobData::index, frame->x, frame->y,
               frame->width, frame->height);
    return true;
}

void NoobView::showArrow(const std::optional<rt::Rectangle>& frame, const std::optional<std::string>& style) {
    if (!_layer) return;
    NoobView& view = instance();
    if (frame) {
        view.placeArrow(*frame, style);
        _layer->addChild(view._arrow);
    }
    // Without a frame the arrow is not added or moved; its bob just restarts from the last
    // recorded height.
    view.bobArrow();
}

// For a frame at 100, 50 of 200 by 100 and an arrow 40 wide, c is 180 and b is 160. Below, the
// arrow stands at 180, 160. Turned a quarter, its y is 160 - 70 = 90. By default it is turned half
// round its top left corner and so extends left and up from its position, hence x is 220 and y is
// 60.
void NoobView::placeArrow(const rt::Rectangle& r, const std::optional<std::string>& style) {
    rt::Image& arrow = *_arrow;
    arrow.setPivotX(0);
    arrow.setPivotY(0);
    // Reset before the width is read, so the measure does not depend on the turn left by the
    // previous call.
    arrow.setRotation(0);
    const double w = arrow.width();
    const double c = r.x + (r.width - w) / 2;
    const double b = r.y + r.height + ARROW_GAP;
    switch (styleNumber(style)) {
        case STYLE_BELOW:
            arrow.setX(c);
            arrow.setY(b);
            break;
        case STYLE_TURNED:
            arrow.setRotation(std::numbers::pi / 2);
            arrow.setX(c);
            arrow.setY(b - (static_cast<int64_t>(r.height + w) >> 1));
            break;
        default:
            arrow.setRotation(std::numbers::pi);
            arrow.setX(c + w);
            arrow.setY(b - r.height);
            break;
    }
    // The resting height that bobArrow starts from and stopArrow returns to; it has to be taken
    // after the style has set y.
    _arrowY = arrow.y();
}

void NoobView::bobArrow() {
    stopTween(_arrowTween);
    _arrow->setY(_arrowY);
    if (auto j = juggler()) {
        _arrowTween = j->tween(_arrow, BOB_TIME, {{"y", _arrowY + ARROW_BOB}});
        _arrowTween->setReverse(true).setRepeatCount(0);
    }
}

void NoobView::stopArrow() {
    stopTween(_arrowTween);
    _arrow->setY(_arrowY);
}

void NoobView::hideArrowRect() {
    if (!_instance) return;
    NoobView& view = *_instance;
    view._arrow->setRotation(0);
    view._rect->clearShapes();
    view._rect->removeFromParent();
    view.stopArrow();
    view._arrow->removeFromParent();
}

bool NoobView::highlightShown() const {
    return _layer && _rect->parent() == _layer.get();
}

void NoobView::hideAll() {
    if (!_layer) return;
    hideArrowRect();
    hide();
}

// Turning it off needs no layer and takes down the dialog's dimming as well, as both are the same
// quad.
void NoobView::showMask(bool on) {
    if (!on) {
        if (_mask) _mask->removeFromParent();
        return;
    }
    if (!_layer) return;
    const auto& blocker = mask();
    blocker->setAlpha(0);  // seen by touches, not drawn
    _layer->addChild(blocker);
}

// True for the dialog's dimming as well as for the blocker.
bool NoobView::maskShown() {
    return _mask && _layer && _mask->parent() == _layer.get();
}

void NoobView::setNoobId(const std::string& value) {
    _noobId = value;
}

const std::string& NoobView::noobId() {
    return _noobId;
}

// Skips the _tappable test, so it works during the entrance too, and even when the view exists but
// no dialog is shown.
void NoobView::autoDoStep() {
    if (_instance)
        _instance->tap();
    else
        NoobManager::getInstance().finishStep(noobId());
}

void NoobView::resetForTests() {
    if (_mask) _mask->removeFromParent();
    _mask.reset();
    if (_instance) {
        // The entrance's completion handlers hold a bare pointer to the view, so its tweens are
        // stopped before the instance is released.
        _instance->stopDialog();
        _instance->stopArrow();
        _instance->removeFromParent();
    }
    _instance.reset();
    _layer.reset();
    _noobId.clear();
}

}  // namespace game
