/*
 * Plays the intro of the tutorial's first step and hands over to the dialog that follows. doStep
 * creates or reuses the single intro and play builds whichever parts are absent; a tap then drops
 * the story, presents the step and marks the intro, and only a marked intro reacts to hide by
 * fading out and disposing itself. The shared slot behind instance() is emptied at disposal, so a
 * later doStep starts afresh.
 */
#include "game/module/noob/view/NoobZero.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/Centering.h"
#include "engine/display/SkinAssets.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoodFirstMc.h"
#include "game/utils/TouchUtils.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

using engine::StageConstants;

// The key the tap listener is registered under; removal has to use the same one.
constexpr const char* TAP = "noobZeroTap";

std::shared_ptr<rt::Juggler> juggler() {
    return engine::Pools::juggler;
}

void stopTween(std::shared_ptr<rt::Tween>& tween) {
    if (!tween) return;
    if (auto j = juggler()) j->remove(tween);
    tween.reset();
}

}  // namespace

// Returns the slot itself, not a copy: doStep fills it and dispose empties it through this
// reference.
std::shared_ptr<NoobZero>& NoobZero::instance() {
    static std::shared_ptr<NoobZero> current;
    return current;
}

NoobZero::NoobZero() {
    setName(NAME);
}

NoobZero::~NoobZero() {
    stopTweens();
}

void NoobZero::doStep() {
    if (!_layer) return;
    auto& current = instance();
    if (!current) current = std::make_shared<NoobZero>();
    _layer->addChild(current);
    current->play();
}

// Each part has its own guard, so a play after a tap rebuilds the story and the listener but keeps
// the background and the blinking picture.
void NoobZero::play() {
    // This flag stays set after the story has stopped moving; a tap or dispose clears it. Until
    // then a repeated doStep restarts nothing.
    if (_scrolling) return;
    const double stageWidth = StageConstants::stageWidth, stageHeight = StageConstants::stageHeight;
    if (!_bg) {
        auto texture =
            engine::Pools::assetsManager ? engine::Pools::assetsManager->getTexture(BACKGROUND) : nullptr;
        if (texture) {
            _bg = std::make_shared<rt::Image>(texture);
            // Index 0 keeps the picture behind the other parts, even if it is found only on a
            // later play. A missing picture is logged and the intro goes on without it.
            addChildAt(_bg, 0);
            engine::coverArea(*_bg, stageWidth, stageHeight);
        } else {
            rt::traceError(std::string("the intro has no picture \"") + BACKGROUND + "\"");
        }
    }
    if (!_story) {
        _story = std::make_shared<NoodFirstMc>();
        _story->setTouchable(false);
        _story->setX(engine::halfShift(stageWidth - _story->getWidth()));
        _story->setY(engine::halfShift(stageHeight - _story->getHeight()));
        addChild(_story);
    }
    if (!_tapScreen) {
        _tapScreen = engine::SkinAssets::image(TAP_SCREEN);
        _tapScreen->setTouchable(false);
        _tapScreen->setX(engine::halfShift(stageWidth - _tapScreen->width()));
        // On a stage 800 high, a picture 50 high gets y = 800 - 20 - 50 = 730.
        _tapScreen->setY(stageHeight - TAP_SCREEN_MARGIN - _tapScreen->height());
        addChild(_tapScreen);
        if (auto j = juggler()) {
            _blinkTween = j->tween(_tapScreen, BLINK_TIME, {{"alpha", 0}});
            _blinkTween->setReverse(true).setRepeatCount(0);
        }
    }
    // Keeps the tap from being registered twice. shared_from_this needs a shared owner, so play
    // can run only after doStep has made the object, never from the constructor.
    if (!_listening) {
        _listening = true;
        TouchUtils::addEventListener(
            TAP, [this](rt::Event&) { tapped(); },
            std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    }
    _scrolling = true;
    // The end of the scroll ends nothing: the intro waits for its tap.
    _story->start();
    rt::trace("the tutorial intro is shown");
}

void NoobZero::tapped() {
    if (_story) {
        if (_story->scrolling()) _story->skip();
        _story->removeFromParent();
        _story->dispose();
        _story.reset();
    }
    _scrolling = false;
    _listening = false;
    TouchUtils::removeEventListener(TAP, {}, std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    NoobData::zeroed = true;
    // Now the step-0 dialog opens over the intro.
    NoobManager::getInstance().showStep();
    // Set only after showStep: a hide reached from within that call finds the mark down and leaves
    // the intro standing under the dialog.
    _fadeMark = true;
}

void NoobZero::hideAll() {
    if (!_layer) return;
    hide();
}

void NoobZero::hide() {
    // The local copy keeps the intro alive when fadeOut disposes it at once and the slot is
    // emptied.
    if (auto current = instance(); current && current->_fadeMark) current->fadeOut();
}

// A second call during a fade does nothing. Without a juggler the intro is disposed immediately.
void NoobZero::fadeOut() {
    if (_fadeTween) return;
    auto j = juggler();
    if (!j) {
        dispose();
        return;
    }
    _fadeTween =
        j->tween(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()), FADE_TIME, {{"alpha", 0}});
    // A weak reference, so the handler does not itself keep the intro alive through a tween that
    // the intro owns.
    std::weak_ptr<NoobZero> self = std::static_pointer_cast<NoobZero>(shared_from_this());
    _fadeTween->setOnComplete([self] {
        if (auto intro = self.lock()) intro->dispose();
    });
}

void NoobZero::stopTweens() {
    stopTween(_blinkTween);
    stopTween(_fadeTween);
    if (_story) _story->skip();
}

void NoobZero::dispose() {
    // Makes a repeated dispose harmless, for instance from resetForTests after a finished fade.
    if (isDisposed()) return;
    auto keep = std::static_pointer_cast<NoobZero>(shared_from_this());  // alive to the end of this call
    removeFromParent();
    if (_listening) TouchUtils::removeEventListener(TAP, {}, keep);
    _listening = false;
    _scrolling = _fadeMark = false;
    // The tweens act on the intro and its pictures, so they are stopped before those are disposed.
    stopTween(_blinkTween);
    stopTween(_fadeTween);
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_bg), rt::DisplayObjectPtr(_story), rt::DisplayObjectPtr(_tapScreen)})
        if (part) part->dispose();
    _bg.reset();
    _story.reset();
    _tapScreen.reset();
    engine::BaseSprite::dispose();
    // Empties the slot only if it still holds this intro, so disposing an older one leaves a newer
    // one in place.
    if (instance() == keep) instance().reset();
}

void NoobZero::resetForTests() {
    if (auto current = instance()) current->dispose();
    instance().reset();
    _layer.reset();
}

}  // namespace game
