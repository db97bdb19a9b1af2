/*
 * Arranges a skinned button and runs its two juggler animations, the looping glow and the lock
 * spinner. Size changes go through setSize, which stretches the skins, stores the size and then
 * places label, icon and spinner from it. The lock runs from setCoolDown, which builds the
 * spinner, through startCoolDown to stopCoolDown; _cooling marks the time between and blocks
 * setEnabled. dispose takes both animations off the juggler before the base class is released.
 */
#include "engine/display/JButton.h"

#include <numbers>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/Centering.h"
#include "engine/display/JTextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Scale9Image.h"

namespace engine {

// Virtual calls made from here reach JButton's own versions, so a subclass's setText or layoutIcon
// has no part in the first layout.
JButton::JButton(rt::DisplayObjectPtr skin, const std::string& label, rt::DisplayObjectPtr disabledSkin)
    : rt::PackButton(std::move(skin)) {
    if (disabledSkin) setDisabledSkin(std::move(disabledSkin));
    if (!label.empty()) setText(label);
}

JButton::~JButton() {
    // A button dropped without `dispose` must not stay reachable from the lock.
    ButtonCoolDownManager::getInstatnce().remove(this);
    // The tweens may still be on the juggler if dispose was never called; after dispose both
    // pointers are null and this does nothing.
    if (auto juggler = StageConstants::frameJuggler()) {
        if (_spinTween) juggler->remove(_spinTween);
        if (_glowTween) juggler->remove(_glowTween);
    }
}

void JButton::setEffect(const std::string& s9Name) {
    if (_glow || !Pools::swfAssetsManager) return;
    _glow = Pools::swfAssetsManager->createS9Image(s9Name);
    if (!_glow) return;
    _glow->setWidth(buttonWidth());
    _glow->setHeight(buttonHeight());
    _glow->setAlpha(0);
    _glow->setTouchable(false);
    content()->addChild(_glow);
    _glowTween = std::make_shared<rt::Tween>(_glow, 1.0);
    // Fades in and back out for as long as the tween is on the juggler; a repeat count of 0 means
    // no end.
    _glowTween->fadeTo(1).setReverse(true).setRepeatCount(0);
}

void JButton::start() {
    if (!_glowTween) return;
    if (auto juggler = StageConstants::frameJuggler()) juggler->add(_glowTween);
}

void JButton::stop() {
    if (!_glowTween) return;
    _glow->setAlpha(0);
    if (auto juggler = StageConstants::frameJuggler()) juggler->remove(_glowTween);
}

void JButton::setIcon(rt::DisplayObjectPtr value) {
    if (!value || value == _icon) return;
    if (_icon) {
        _icon->removeFromParent();
        _icon->dispose();
    }
    _icon = std::move(value);
    _iconArrived = _icon->addEventListener("complete", [this](rt::Event&) { layoutIcon(); });
    content()->addChild(_icon);
    // Without a label the button takes its size from the icon: a 40 x 30 icon with padding 20
    // gives 80 x 70. setSize calls layoutIcon itself, so both branches place the icon.
    if (!textField())
        setSize(_icon->width() + 2 * _iconPading, _icon->height() + 2 * _iconPading);
    else
        layoutIcon();
}

void JButton::setText(const std::string& value) {
    rt::PackButton::setText(value);
    layoutIcon();
}

void JButton::createTextfield() {
    if (!textField()) {
        auto field = std::make_shared<JTextField>(buttonWidth(), buttonHeight(), "", 0xFFFFFF);
        field->setTouchable(false);
        content()->addChild(field);
        setTextField(std::move(field));
    }
    // layoutIcon leaves the label at the width of its text, so auto sizing is switched off before
    // layoutText runs.
    textField()->setAutoSize(rt::AutoSize::None);
    layoutText();
}

void JButton::setSize(double width, double height) {
    // For example, setSize(0, 50) on a 120 x 40 button gives 120 x 50.
    double w = width == 0 ? buttonWidth() : width;
    double h = height == 0 ? buttonHeight() : height;
    for (const rt::DisplayObjectPtr& skin : {this->skin(), disabledSkin()}) {
        if (!skin) continue;
        skin->setWidth(w);
        skin->setHeight(h);
    }
    // Stored before the layouts run, because layoutIcon and layoutSpinner read the size back
    // through buttonWidth and buttonHeight.
    setButtonSize(w, h);
    if (textField()) textField()->setAutoSize(rt::AutoSize::None);
    layoutText();
    layoutIcon();
    layoutSpinner();
}

void JButton::layoutIcon() {
    if (!_icon) return;
    if (const auto& label = textField()) {
        // The label shrinks to its text first, since its width enters the sum. Button 200, label
        // 60, icon 40 and padding 20 put the icon at halfShift(100) + 20 and the label 40 further
        // right.
        label->setAutoSize(rt::AutoSize::Horizontal);
        _icon->setX(halfShift(buttonWidth() - label->width() - _icon->width()) + _iconPading);
        label->setX(_icon->x() + _icon->width());
    } else {
        _icon->setX(halfShift(buttonWidth() - _icon->width()));
    }
    _icon->setY(halfShift(buttonHeight() - _icon->height()));
}

void JButton::layoutSpinner() {
    if (!_spinner) return;
    _spinner->setX(halfShift(buttonWidth()));
    _spinner->setY(halfShift(buttonHeight()));
}

std::shared_ptr<rt::Tween> JButton::makeSpinTween() const {
    auto tween = std::make_shared<rt::Tween>(_spinner, 1.0);
    tween->animate("rotation", 2 * std::numbers::pi);
    return tween;
}

void JButton::setCoolDown(uint32_t value) {
    _coolDown = value;
    if (value == 0) {
        ButtonCoolDownManager::getInstatnce().remove(this);
        return;
    }
    if (_spinner) return;
    if (Pools::swfAssetsManager) _spinner = Pools::swfAssetsManager->createImage(COOL_DOWN_IMAGE);
    if (!_spinner) {
        // The lock matters more than its look.
        rt::traceError("JButton: the UI pack has no " + std::string(COOL_DOWN_IMAGE) +
                       "; the lock shows no spinner");
        _spinner = std::make_shared<rt::Image>();
    }
    _spinner->setVisible(false);
    _spinner->setTouchable(false);
    // With the pivot in its middle the picture turns about its own centre, and layoutSpinner can
    // place it by the button's centre alone.
    _spinner->setPivotX(_spinner->width() / 2);
    _spinner->setPivotY(_spinner->height() / 2);
    content()->addChild(_spinner);
    layoutSpinner();
    _spinTween = makeSpinTween();
    ButtonCoolDownManager::getInstatnce().add(this);
}

void JButton::setCdFlag(const std::string& value) {
    _cdFlag = value;
    if (!ButtonCoolDownManager::getInstatnce().isCoolDown(value)) return;
    // Must come first, because startCoolDown does nothing without a spinner. It also replaces an
    // earlier coolDown value with 10.
    setCoolDown(LATE_COOL_DOWN);
    startCoolDown();
}

void JButton::startCoolDown() {
    if (!_spinner || _cooling || !enabled()) return;
    rt::PackButton::setEnabled(false);
    _cooling = true;
    content()->addChild(_spinner);  // to the top
    _spinner->setVisible(true);
    _spinTween->setRepeatCount(0);
    if (auto juggler = StageConstants::frameJuggler()) juggler->add(_spinTween);
}

// Ends a lock that startCoolDown began. A button that was disabled beforehand never got _cooling,
// so it stays disabled.
void JButton::stopCoolDown() {
    if (!_spinner || !_cooling) return;
    _cooling = false;
    rt::PackButton::setEnabled(true);
    endLock();
}

void JButton::endLock() {
    _cooling = false;
    _spinner->setVisible(false);
    _spinner->setRotation(0);
    if (auto juggler = StageConstants::frameJuggler()) juggler->remove(_spinTween);
    // The next lock gets a fresh tween, so it starts a whole turn from rotation 0 wherever this
    // one was stopped.
    _spinTween = makeSpinTween();
}

// A call during the lock is dropped, not stored: after setEnabled(false) while cooling,
// stopCoolDown still enables the button.
void JButton::setEnabled(bool value) {
    if (_cooling) return;
    rt::PackButton::setEnabled(value);
}

void JButton::changeSkin(const std::string& name, rt::DisplayObjectPtr object) {
    rt::DisplayObjectPtr old;
    if (name == "skin") {
        // Setting the skin already in use must end here, or the dispose below would release the
        // skin being shown.
        if (object == skin()) return;
        old = skin();
        setSkin(std::move(object));
    } else if (name == "disabledSkin") {
        if (object == disabledSkin()) return;
        old = disabledSkin();
        setDisabledSkin(std::move(object));
    } else {
        return;
    }
    if (old) old->dispose();
    // The new skin arrives with its own size; this stretches it to the kept one.
    setSize(buttonWidth(), buttonHeight());
}

void JButton::dispose() {
    if (isDisposed()) return;
    setCoolDown(0);
    if (_spinner) {
        // Not stopCoolDown, which would enable the button again and would skip a spinner that is
        // not turning.
        endLock();
        _spinner->removeFromParent();
        _spinner->dispose();
        _spinner.reset();
        _spinTween.reset();
    }
    // stop returns early without _glowTween and touches _glow, so it runs before the reset and
    // before the base dispose.
    stop();
    _glowTween.reset();
    if (_icon) {
        _icon->removeFromParent();
        _icon->dispose();
        _icon.reset();
    }
    rt::PackButton::dispose();
}

}  // namespace engine
