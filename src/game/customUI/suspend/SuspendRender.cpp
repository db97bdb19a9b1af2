/*
 * Draws pop-over content on a dialog background and takes its size and content rectangle from that
 * background. The measuring methods pass straight through to it and give 0 once `dispose` has
 * released it, while the setters then do nothing.
 */
#include "game/customUI/suspend/SuspendRender.h"

#include "engine/display/RenderParams.h"
#include "game/customUI/alert/JAlertBg.h"

namespace game {

SuspendRender::SuspendRender(double width, double height)
    : _alertBg(engine::ViewBaseSkin::create<JAlertBg>(width, height)) {
    addChild(_alertBg);
}

double SuspendRender::renderWidth() const {
    return _alertBg ? _alertBg->width() : 0;
}

double SuspendRender::renderHeight() const {
    return _alertBg ? _alertBg->height() : 0;
}

double SuspendRender::viewRectX() const {
    return _alertBg ? _alertBg->viewRectX() : 0;
}

double SuspendRender::viewRectY() const {
    return _alertBg ? _alertBg->viewRectY() : 0;
}

double SuspendRender::viewRectWidth() const {
    return _alertBg ? _alertBg->viewRectWidth() : 0;
}

double SuspendRender::viewRectHeight() const {
    return _alertBg ? _alertBg->viewRectHeight() : 0;
}

void SuspendRender::setWidth(double value) {
    if (_alertBg) _alertBg->setWidth(value);
}

void SuspendRender::setHeight(double value) {
    if (_alertBg) _alertBg->setHeight(value);
}

void SuspendRender::showRender(const std::any& data) {
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (!params) return;
    // Each entry counts on its own: with only a width of 300 given, the height is left as it was.
    if (params->has("width")) setWidth(params->number("width"));
    if (params->has("height")) setHeight(params->number("height"));
}

void SuspendRender::dispatchClose() {
    // When a `Suspend` holds this render, its listener disposes the render during this very call,
    // so `_alertBg` may be null afterwards.
    dispatchEventWith(CLOSE);
}

void SuspendRender::dispose() {
    if (isDisposed()) return;
    engine::BaseSprite::dispose();
    if (_alertBg) _alertBg->dispose();
    _alertBg.reset();
}

}  // namespace game
