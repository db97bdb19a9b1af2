/*
 * Slides a picture up inside a window clipped to the picture's own size. Both start() and skip()
 * first cancel a running scroll, and whichever way it ends goes through finished(), which sets the
 * end position and fires "complete".
 */
#include "game/module/noob/view/NoodFirstMc.h"

#include "engine/core/Pools.h"
#include "engine/display/SkinAssets.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

std::shared_ptr<rt::Juggler> juggler() {
    return engine::Pools::juggler;
}

}  // namespace

NoodFirstMc::NoodFirstMc() : _text(engine::SkinAssets::image(TEXT)) {
    addChild(_text);
    setClipRect(rt::Rectangle{0, 0, _text->width(), _text->height()});
}

double NoodFirstMc::getWidth() const {
    return _text ? _text->width() : 0;
}

double NoodFirstMc::getHeight() const {
    return _text ? _text->height() : 0;
}

void NoodFirstMc::start() {
    stop();
    // A picture 400 high starts at y 400, wholly outside the clip, and moves to 0.
    _text->setY(_text->height());
    auto j = juggler();
    if (!j) {
        skip();
        return;
    }
    _tween = j->tween(_text, SCROLL_TIME, {{"y", 0}});
    _tween->setOnComplete([this] {
        // Cleared before the event, so listeners already find scrolling() false.
        _tween.reset();
        finished();
    });
}

void NoodFirstMc::skip() {
    stop();
    finished();
}

void NoodFirstMc::finished() {
    _text->setY(0);
    dispatchEventWith("complete");
}

void NoodFirstMc::stop() {
    if (!_tween) return;
    // The tween's callback holds a bare this, so it must leave the juggler before the view goes.
    if (auto j = juggler()) j->remove(_tween);
    _tween.reset();
}

void NoodFirstMc::dispose() {
    stop();
    engine::BaseSprite::dispose();
    if (_text) _text->dispose();
    _text.reset();
}

}  // namespace game
