#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "engine/isolib/IIsoLayer.h"
#include "engine/isolib/IsoCamera.h"
#include "engine/isolib/MapConfig.h"
#include "runtime/render/Texture.h"

namespace engine {

// The display object of a loaded map: tile textures by gid, and the layers
// in drawing order (later layers above earlier ones), updated once a frame.
class IsoMap : public BaseSprite {
public:
    // The size of the floor-image pool the first map fills.
    static constexpr size_t FLOOR_POOL_SIZE = 500;

    // Throws std::invalid_argument without a camera or a model.
    IsoMap(std::shared_ptr<IsoCamera> camera, std::shared_ptr<const MapConfig> mapCfg);

    // Each tile set's texture, by its first gid, from the map-tile asset
    // store; then the floor-image pool is set up with the picture of gid 1
    // (no picture when the map has none for gid 1).
    void createTextures();
    // The layer gets the next of the file's layers while any is left, and
    // its view goes on top of the map.
    void addLayer(std::shared_ptr<IIsoLayer> layer);
    // Updates every layer in order, then sorts the children of those that ask for it.
    void update();

    const MapConfig& mapConfig() const { return *_mapConfig; }
    // Null past the end.
    std::shared_ptr<IIsoLayer> getLayer(size_t index) const;
    size_t numLayers() const { return _layers.size(); }
    // The texture of a gid, or null when the gid is no tile set's first gid.
    rt::TexturePtr getTexture(uint32_t id) const;
    const std::shared_ptr<IsoCamera>& camera() const { return _camera; }
    uint32_t tileWidth() const { return _mapConfig->tileWidth; }
    uint32_t tileHeight() const { return _mapConfig->tileHeight; }
    uint32_t numRow() const { return _mapConfig->numRows; }
    uint32_t numCols() const { return _mapConfig->numCols; }

    // The scale the map is shown at (the scale of the camera container's parent), 1 when it has none.
    double zoom() const;
    // The map pixels on view, widened on every side by `margin` map pixels at zoom 1 (scaled with the
    // zoom, so that tall pictures of cells just outside still show).
    rt::Rectangle shownArea(double margin) const;

    void dispose() override;

private:
    std::shared_ptr<IsoCamera> _camera;
    std::shared_ptr<const MapConfig> _mapConfig;
    std::unordered_map<uint32_t, rt::TexturePtr> _tiles;
    std::vector<std::shared_ptr<IIsoLayer>> _layers;
};

}  // namespace engine
