#include "engine/display/GaugeUseBg.h"

#include "engine/display/Centering.h"

namespace engine {

GaugeUseBg::GaugeUseBg(rt::TexturePtr backgroundTexture, rt::TexturePtr fillTexture)
    : _background(std::make_shared<rt::Image>(std::move(backgroundTexture))),
      _gauge(std::make_shared<Gauge>(std::move(fillTexture))) {
    addChild(_background);
    addChild(_gauge);
    _gauge->setX(halfShift(_background->width() - _gauge->width()));
    _gauge->setY(halfShift(_background->height() - _gauge->height()));
}

void GaugeUseBg::dispose() {
    if (_background) _background->removeFromParent(true);
    if (_gauge) _gauge->removeFromParent(true);
    _background.reset();
    _gauge.reset();
    BaseSprite::dispose();
}

}  // namespace engine
