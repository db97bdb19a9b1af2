/*
 * Keeps one turning icon for the whole program and moves it between containers. The tween is built
 * once with the icon; showHere puts it on the frame juggler and hide takes it off, so its progress
 * survives between showings.
 */
#include "game/customUI/others/WaitHint.h"

#include <numbers>

#include "engine/configs/StageConstants.h"
#include "engine/display/SkinAssets.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

std::shared_ptr<WaitHint>& slot() {
    static std::shared_ptr<WaitHint> spinner;
    return spinner;
}

}  // namespace

const std::shared_ptr<WaitHint>& WaitHint::instance() {
    if (!slot()) slot() = std::make_shared<WaitHint>();
    return slot();
}

void WaitHint::resetForTests() {
    if (auto& spinner = slot()) {
        spinner->hide();
        spinner->dispose();
    }
    slot().reset();
}

WaitHint::WaitHint() : _icon(engine::SkinAssets::image("img_coolDown")) {
    // It turns about its middle, standing where its box is.
    _icon->setPivotX(_icon->width() / 2);
    _icon->setPivotY(_icon->height() / 2);
    _icon->setX(_icon->pivotX());
    _icon->setY(_icon->pivotY());
    addChild(_icon);
    _turning = std::make_shared<rt::Tween>(_icon, 1.0);
    _turning->animate("rotation", 2 * std::numbers::pi).setRepeatCount(TURNS);
}

void WaitHint::showHere(const std::shared_ptr<rt::DisplayObjectContainer>& container, double posX,
                        double posY) {
    if (!container) return;
    // These bounds are in the spinner's own coordinates, so their centre is scaled before it is
    // subtracted: bounds of 0 to 40, scale 1 and posX 100 give x 80.
    rt::Rectangle bounds = getBounds(this);
    setX(posX - (bounds.x + bounds.width / 2) * scaleX());
    setY(posY - (bounds.y + bounds.height / 2) * scaleY());
    container->addChild(std::static_pointer_cast<WaitHint>(shared_from_this()));
    if (auto juggler = engine::StageConstants::frameJuggler()) {
        // Remembered so that hide leaves the juggler that was joined, even if frameJuggler gives
        // another one by then.
        _juggler = juggler;
        juggler->add(_turning);
    }
}

void WaitHint::hide() {
    removeFromParent();
    if (auto juggler = _juggler.lock()) juggler->remove(_turning);
    _juggler.reset();
}

}  // namespace game
