/*
 * Draws a square award button with one overlay at a time that tells its state. setState drops the
 * old overlay together with its tween, builds the new one and centres it over the icon. The
 * running pulse is shared with the frame juggler, so stopPulse has to take it out there before the
 * overlay or the button goes.
 */
#include "game/module/city/panel/time/LiveJT.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr double LOCK_INSET = 8;
constexpr double GLOW_OUTSET = 15;
constexpr double PULSE_SECONDS = 1;

}  // namespace

LiveJT::LiveJT() : engine::JButton(engine::SkinAssets::s9("s9_TimeQueueBg", SIZE, SIZE)) {
    _icon = std::make_shared<engine::JImage>();
    _icon->setTouchable(false);
    addChild(_icon);
    auto mark = engine::SkinAssets::image("img_livePoint");
    mark->setX(SIZE - mark->width());
    mark->setY(SIZE - mark->height());
    // The decorations take no touches, so a tap on them is left to the button itself.
    mark->setTouchable(false);
    addChild(mark);
    _name = std::make_shared<engine::JTextField>(SIZE, 24, "", 0xFFFFFF);
    _name->setFontSize(18);
    _name->setHAlign(rt::HAlign::Right);
    _name->setY(SIZE);
    _name->setTouchable(false);
    addChild(_name);
}

void LiveJT::setUrl(const std::string& url) {
    if (engine::Pools::resource) _icon->setUrl(url);
}

void LiveJT::setNameValue(const std::string& text) {
    _name->setText(text);
}

void LiveJT::setState(uint32_t value) {
    // The page sets the state again at each refresh; an unchanged one returns here, so a running
    // pulse is not restarted.
    if (value == _state) return;
    _state = value;
    // Stopped first, as the tween still animates the overlay that is removed next.
    stopPulse();
    if (_overlay) _overlay->removeFromParent(true);
    _overlay.reset();
    if (value == LOCKED) {
        _overlay = engine::SkinAssets::s9("s9_TimeQueueBg", SIZE - LOCK_INSET, SIZE - LOCK_INSET);
        _overlay->setAlpha(0.7);
    } else if (value == READY) {
        _overlay = engine::SkinAssets::s9("s9_light2", SIZE + GLOW_OUTSET, SIZE + GLOW_OUTSET);
        _overlay->setAlpha(0);
        if (auto juggler = engine::StageConstants::frameJuggler()) {
            _pulse = std::make_shared<rt::Tween>(_overlay, PULSE_SECONDS);
            _pulse->animate("alpha", 1).setReverse(true).setRepeatCount(0);
            juggler->add(_pulse);
        }
    } else if (value == CLAIMED) {
        _overlay = engine::SkinAssets::image("img_dayLoginHasReceive");
    }
    // Values other than the three states end here with no overlay.
    if (!_overlay) return;
    // Centring works for both sizes: the locked shade is 74 wide and sits at 4, the glow is 97
    // wide and sits at -7.5, beyond the edge.
    _overlay->setX((SIZE - _overlay->width()) / 2);
    _overlay->setY((SIZE - _overlay->height()) / 2);
    _overlay->setTouchable(false);
    addChild(_overlay);
}

void LiveJT::stopPulse() {
    if (!_pulse) return;
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_pulse);
    _pulse.reset();
}

void LiveJT::dispose() {
    stopPulse();
    data.reset();
    engine::JButton::dispose();
}

}  // namespace game
