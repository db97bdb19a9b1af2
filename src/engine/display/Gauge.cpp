/*
 * Scales the image by the ratio and moves its right-hand texture coordinates equally, so 0.25
 * shows the left quarter undistorted.
 */
#include "engine/display/Gauge.h"

#include <algorithm>
#include <cmath>

namespace engine {

Gauge::Gauge(rt::TexturePtr texture) : rt::Image(std::move(texture)) {}

void Gauge::setRatio(double value) {
    if (value == _ratio) return;
    _ratio = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
    update();
}

void Gauge::update() {
    setScaleX(_ratio);
    setTexCoords(1, _ratio, 0);
    setTexCoords(3, _ratio, 1);
}

}  // namespace engine
