/*
 * Plays announcement texts one after another in a single panel. A caller sets a text and calls
 * show, which starts a delayed fade; its completion reaches onShown, which either shows the next
 * waiting text or takes the panel off its layer. The playing flag decides whether a new text is
 * displayed at once or queued.
 */
#include "game/customUI/hint/Announcement.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/hint/OverlayJuggler.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Image.h"

namespace game {

Announcement::Announcement() {
    setTouchable(false);
    _bg = engine::SkinAssets::image("img_hintBigBg");
    addChild(_bg);
    _text = std::make_shared<engine::JTextField>(_bg->width() - 140, _bg->height() - 120, "", 0xFFD07F, true);
    _text->setVAlign(rt::VAlign::Top);
    _text->setX(70);
    _text->setY(120);
    addChild(_text);
    // Created without a target; show resets this same tween for every text.
    _tween = std::make_shared<rt::Tween>(nullptr, 0);
}

void Announcement::setText(const std::string& value) {
    if (_playing)
        _waiting.push_back(value);
    else
        _text->setHtmlText(value);
}

void Announcement::show(double x, double y) {
    if (_playing) return;
    _playing = true;
    _x = x;
    _y = y;
    setX(x);
    setY(y);
    setAlpha(1);
    // The panel owns the tween and the tween holds the callback, so a strong reference there would
    // keep the panel alive in a cycle.
    std::weak_ptr<Announcement> weak = std::static_pointer_cast<Announcement>(shared_from_this());
    _tween->reset(weak.lock(), FADE_SECONDS);
    // The fade starts after the 4 s delay and lasts 2 s, so onShown runs about 6 s after the
    // start.
    _tween->setDelay(SHOW_SECONDS).fadeTo(0);
    _tween->setOnComplete([weak] {
        if (auto self = weak.lock()) self->onShown();
    });
    OverlayJuggler::get()->add(_tween);
}

void Announcement::onShown() {
    // Must be cleared before show is called below, which returns at once while it is set.
    _playing = false;
    if (_waiting.empty()) {
        removeFromParent();
        return;
    }
    _text->setHtmlText(_waiting.front());
    _waiting.pop_front();
    show(_x, _y);
}

void Announcement::dispose() {
    if (isDisposed()) return;
    _tween->reset(nullptr, 0);  // drops the pending completion
    _waiting.clear();
    _playing = false;
    engine::BaseSprite::dispose();
    _bg->dispose();
    _text->dispose();
}

}  // namespace game
