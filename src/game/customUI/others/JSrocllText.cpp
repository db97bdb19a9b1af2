/*
 * Scrolls a text without a gap in its repetition by moving two labels with the same content, one
 * `_period` apart. `start` registers the object with the frame juggler, whose calls to
 * `advanceTime` move the labels and swap their roles once the lead has left the view. `setText`
 * fills both labels and measures the period again without moving them. `stop` takes the object off
 * the juggler, and `dispose` does so too before the base class is torn down.
 */
#include "game/customUI/others/JSrocllText.h"

#include <algorithm>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/input/TouchEvent.h"

namespace game {

JSrocllText::JSrocllText(double viewWidth, double viewHeight, double speed, const std::string& url)
    : ViewBaseSkin(viewWidth, viewHeight), _speed(speed), _url(url) {}

JSrocllText::~JSrocllText() = default;

void JSrocllText::initilize() {
    _bg = engine::SkinAssets::s9(_url, _viewWidth, _viewHeight);
    addChild(_bg);
    _box = std::make_shared<rt::Sprite>();
    _box->setClipRect(rt::Rectangle{MARGIN, 0, _viewWidth - 2 * MARGIN, _viewHeight});
    _box->setTouchable(false);
    addChild(_box);
    double fontSize = engine::JTextField::defaultFontSize(_viewHeight) + 2;
    for (auto* label : {&_lead, &_follower}) {
        *label = std::make_shared<engine::JTextField>(_viewWidth, _viewHeight);
        (*label)->setFontSize(fontSize);
        (*label)->setAutoSize(rt::AutoSize::Both);
        (*label)->setTouchable(false);
        _box->addChild(*label);
    }
    _lead->setX(MARGIN);
    _follower->setVisible(false);
    measure();
    _touchListener = addEventListener(rt::TouchEvent::TOUCH,
                                      [this](rt::Event& e) { onTouch(static_cast<rt::TouchEvent&>(e)); });
}

void JSrocllText::measure() {
    // At least the view's width and at least the text's, so the copies never overlap: in a view of
    // 300, a text of 100 gives 300 and one of 500 gives 500.
    _period = std::max(_lead->width(), _viewWidth);
    for (const auto& label : {_lead, _follower}) label->setY((_viewHeight - label->height()) / 2);
}

void JSrocllText::setText(const std::string& value) {
    if (!_lead) return;
    _lead->setText(value);
    _follower->setText(value);
    measure();
}

void JSrocllText::setFontsize(double size) {
    if (!_lead) return;
    _lead->setFontSize(size);
    _follower->setFontSize(size);
}

void JSrocllText::setShowBg(bool value) {
    if (!_bg) return;
    _bg->setVisible(value);
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_box), rt::DisplayObjectPtr(_lead), rt::DisplayObjectPtr(_follower)})
        part->setTouchable(!value);
}

void JSrocllText::start() {
    // Without the running check a second call would register the object again.
    if (_running || isDisposed()) return;
    std::shared_ptr<rt::Juggler> juggler = engine::StageConstants::frameJuggler();
    // With no juggler the object stays stopped, so a later `start` can try again.
    if (!juggler) return;
    _running = true;
    _juggler = juggler;
    juggler->add(std::static_pointer_cast<JSrocllText>(shared_from_this()));
}

void JSrocllText::stop() {
    _running = false;
    // The class has two bases, so the cast picks the `IAnimatable` pointer that the juggler deals
    // in. A juggler that is already gone needs no removal.
    if (auto juggler = _juggler.lock()) juggler->remove(static_cast<rt::IAnimatable*>(this));
    _juggler.reset();
}

void JSrocllText::advanceTime(double) {
    if (!_lead) return;
    // At speed 1 the lead goes from 5 to floor(4.875) = 4, a whole pixel; at speed 20 it goes from
    // 5 to floor(2.5) = 2, three pixels.
    _lead->setX(std::floor(_lead->x() - _speed / 8));
    _follower->setX(_lead->x() + _period);
    // True once the lead has passed 0: with a period of 300, a lead at -1 puts the follower at
    // 299.
    if (_follower->x() < _period) _follower->setVisible(true);
    // With a period of 300 and the lead at -300, the follower stands at 0 and takes over there
    // without a jump. The new follower gets its position in the next step.
    if (_lead->x() <= -_period) {
        // The text that just left the box waits behind the new lead.
        std::swap(_lead, _follower);
        _follower->setVisible(false);
    }
}

void JSrocllText::onTouch(const rt::TouchEvent& event) {
    // One touch is tracked at a time; further fingers are ignored until it ends.
    if (_touchId < 0) {
        if (const rt::Touch* began = event.getTouch(this, rt::TouchPhase::BEGAN)) _touchId = began->id();
        return;
    }
    // The touch that pressed it may end anywhere.
    for (const rt::Touch& touch : event.touches()) {
        if (touch.id() != _touchId || touch.phase() != rt::TouchPhase::ENDED) continue;
        // Released before the dispatch, so a listener finds the object ready for the next press.
        _touchId = -1;
        dispatchEventWith("triggered");
        return;
    }
}

void JSrocllText::dispose() {
    if (isDisposed()) return;
    _touchListener.reset();
    stop();
    ViewBaseSkin::dispose();
}

}  // namespace game
