/*
 * Stacks a fill over a background and lets either take another texture by name while the gauge
 * lives on. The fill is centred once, at construction; changing a texture does not move it.
 */
#include "engine/display/GaugeUseBg.h"

#include "engine/core/Pools.h"
#include "engine/display/Centering.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"

namespace engine {
namespace {

rt::TexturePtr packTexture(const std::string& name) {
    // A missing pack is handled like a missing name: logged, with null returned.
    std::shared_ptr<rt::AssetStore> pack = Pools::swfAsset();
    rt::TexturePtr texture = pack ? pack->getTexture(name) : nullptr;
    if (!texture) rt::traceErrorf("GaugeUseBg: no texture \"{}\" in the UI pack", name);
    return texture;
}

}  // namespace

GaugeUseBg::GaugeUseBg(rt::TexturePtr backgroundTexture, rt::TexturePtr fillTexture)
    : _background(std::make_shared<rt::Image>(std::move(backgroundTexture))),
      _gauge(std::make_shared<Gauge>(std::move(fillTexture))) {
    addChild(_background);
    addChild(_gauge);
    // No ratio has been set yet, so this measures the fill at full width; later ratios shrink it
    // towards this left edge.
    _gauge->setX(halfShift(_background->width() - _gauge->width()));
    _gauge->setY(halfShift(_background->height() - _gauge->height()));
}

void GaugeUseBg::changeSkin(const std::string& name) {
    if (rt::TexturePtr texture = packTexture(name); texture && _background) _background->setTexture(texture);
}

void GaugeUseBg::changeGaugeSkin(const std::string& name) {
    if (rt::TexturePtr texture = packTexture(name); texture && _gauge) _gauge->setTexture(texture);
}

void GaugeUseBg::dispose() {
    // Both children are disposed here because the base only detaches what it still finds.
    if (_background) _background->removeFromParent(true);
    if (_gauge) _gauge->removeFromParent(true);
    _background.reset();
    _gauge.reset();
    BaseSprite::dispose();
}

}  // namespace engine
