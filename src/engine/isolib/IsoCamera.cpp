/*
 * Moves the map by placing its container at the negated camera position. The container alone holds
 * the position; the viewport's origin receives the same clamped value from the setters, which the
 * other moves here go through.
 */
#include "engine/isolib/IsoCamera.h"

namespace engine {

IsoCamera::IsoCamera(uint32_t width, uint32_t height)
    : _width(width), _height(height), _container(std::make_shared<rt::Sprite>()) {}

double IsoCamera::x() const {
    return _container ? -_container->x() : 0;
}

double IsoCamera::y() const {
    return _container ? -_container->y() : 0;
}

double IsoCamera::clamp(double value, double from, double span) {
    if (value < from) return from;
    if (value > from + span) return from + span;
    return value;
}

void IsoCamera::setX(double value) {
    if (dragRect) value = clamp(value, dragRect->x, dragRect->width);
    if (_container) _container->setX(-value);
    if (_viewPort) _viewPort->x = value;
}

void IsoCamera::setY(double value) {
    if (dragRect) value = clamp(value, dragRect->y, dragRect->height);
    if (_container) _container->setY(-value);
    if (_viewPort) _viewPort->y = value;
}

void IsoCamera::setCameraPosition(double x, double y) {
    setX(x);
    setY(y);
}

void IsoCamera::panBy(double dx, double dy) {
    // Starts from the clamped position, so overshoot is not stored up: with a limit of 100, 95 +
    // 20 stops at 100 and a following -10 gives 90.
    setX(x() + dx);
    setY(y() + dy);
}

void IsoCamera::reset() {
    // Made before the position is set, so that the setters can write its origin.
    _viewPort = rt::Rectangle{0, 0, double(_width), double(_height)};
    setCameraPosition(0, 0);
}

void IsoCamera::dispose() {
    _viewPort.reset();
    if (_container) _container->removeChildren();
    _container.reset();
}

}  // namespace engine
