/*
 * Builds the whole scene in its constructor: a title above the middle of the stage and a tile
 * below it, which from then on are driven by the juggler and by touch events.
 */
#include "DemoScene.h"

#include <numbers>

#include "runtime/anim/Juggler.h"
#include "runtime/display/Quad.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/text/TextField.h"

DemoScene::DemoScene(double stageWidth, double stageHeight, rt::Juggler& juggler) {
    auto title =
        addChild(std::make_shared<rt::TextField>(stageWidth, 80, "Sarnholt", "ui", 48, 0xf0e0c0, true));
    title->setY(stageHeight / 2 - 120);

    // A tile that pulses on the frame juggler and changes colour when tapped.
    auto tile = addChild(std::make_shared<rt::Quad>(80, 80, 0xc04030));
    tile->setPivotX(40);
    tile->setPivotY(40);
    tile->setX(stageWidth / 2);
    tile->setY(stageHeight / 2 + 40);
    tile->setRotation(std::numbers::pi / 4);
    auto pulse = juggler.tween(tile, 0.8, {{"scaleX", 1.3}, {"scaleY", 1.3}});
    pulse->setRepeatCount(0).setReverse(true);
    // The listener is held by the tile itself, so it captures a plain pointer: a captured
    // shared_ptr would make the tile own itself and never be freed.
    rt::Quad* tileRef = tile.get();
    tile->addEventListener(rt::TouchEvent::TOUCH, [tileRef](rt::Event& e) {
        auto& touch = static_cast<rt::TouchEvent&>(e);
        if (const rt::Touch* t = touch.getTouch(tileRef, rt::TouchPhase::ENDED); t && t->isTapOn(tileRef))
            tileRef->setColor(tileRef->color() == 0xc04030 ? 0x3080c0 : 0xc04030);
    });
}
