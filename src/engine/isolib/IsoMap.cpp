/*
 * Holds a loaded map's tile textures and layers and drives the layers each frame. createTextures
 * fills the texture table, addLayer pairs a new layer with the model's layer data by position, and
 * update runs the layers and depth-sorts those that ask for it. zoom and shownArea work out from
 * the camera which map pixels are on view. After dispose the layer slots are null, and update
 * skips them.
 */
#include "engine/isolib/IsoMap.h"

#include <stdexcept>

#include "engine/core/Pools.h"
#include "engine/isolib/IsoImagePool.h"
#include "engine/isolib/IsoUtils.h"
#include "runtime/assets/AssetStore.h"

namespace engine {

IsoMap::IsoMap(std::shared_ptr<IsoCamera> camera, std::shared_ptr<const MapConfig> mapCfg)
    : _camera(std::move(camera)), _mapConfig(std::move(mapCfg)) {
    // Tests the members, since the parameters have been moved from by now.
    if (!_camera || !_mapConfig) throw std::invalid_argument("IsoMap needs a camera and a map model");
}

void IsoMap::createTextures() {
    _tiles.clear();
    const auto& store = Pools::isoAssetsManager;
    for (const MapConfigTileVo& tile : _mapConfig->tileData) {
        rt::TexturePtr texture = store ? store->getTexture(tile.name) : nullptr;
        // The ground's diamonds meet edge to edge: scaled, their edges must blend with their own colour.
        if (texture) texture->bleedEdges();
        _tiles[tile.id] = std::move(texture);
    }
    // Has to follow the loop, because getTexture reads the table filled there.
    if (!_mapConfig->tileData.empty()) IsoImagePool::initialize(FLOOR_POOL_SIZE, getTexture(1));
}

void IsoMap::addLayer(std::shared_ptr<IIsoLayer> layer) {
    if (!layer) throw std::invalid_argument("IsoMap::addLayer: no layer");
    // The count before push_back is the new layer's index: the third layer added gets
    // layerData[2].
    if (_layers.size() < _mapConfig->layerData.size()) layer->setData(_mapConfig->layerData[_layers.size()]);
    addChild(layer->getView());
    _layers.push_back(std::move(layer));
}

void IsoMap::update() {
    // By index: a layer's update may add layers (they run from the next frame on).
    const size_t count = _layers.size();
    for (size_t i = 0; i < count && i < _layers.size(); ++i) {
        // This copy keeps the layer alive through its own update, even if that disposes the map
        // and clears the slot.
        std::shared_ptr<IIsoLayer> layer = _layers[i];
        if (!layer) continue;
        layer->update();
        if (layer->isSort())
            layer->getView()->sortChildren([](const rt::DisplayObject& a, const rt::DisplayObject& b) {
                return IsoUtils::sortOnY(a, b) < 0;
            });
    }
}

std::shared_ptr<IIsoLayer> IsoMap::getLayer(size_t index) const {
    return index < _layers.size() ? _layers[index] : nullptr;
}

double IsoMap::zoom() const {
    const rt::DisplayObjectContainer* view = _camera->container() ? _camera->container()->parent() : nullptr;
    // A scale of zero or less counts as 1, since shownArea divides by the result.
    return view && view->scaleX() > 0 ? view->scaleX() : 1;
}

rt::Rectangle IsoMap::shownArea(double margin) const {
    // The view shows width / z map pixels across at zoom z.
    const double z = zoom();
    // Width 800, margin 100 and zoom 2 give 200 + 50 = 250 map pixels either side of the camera.
    const double reachX = _camera->width() / 2.0 / z + margin / z;
    const double reachY = _camera->height() / 2.0 / z + margin / z;
    return rt::Rectangle{_camera->x() - reachX, _camera->y() - reachY, 2 * reachX, 2 * reachY};
}

rt::TexturePtr IsoMap::getTexture(uint32_t id) const {
    auto it = _tiles.find(id);
    return it == _tiles.end() ? nullptr : it->second;
}

void IsoMap::dispose() {
    BaseSprite::dispose();
    _tiles.clear();
    for (auto& layer : _layers) {
        if (layer) layer->dispose();
        layer.reset();
    }
}

}  // namespace engine
