#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/isolib/BaseSpriteWith.h"
#include "engine/isolib/IIsoLayer.h"
#include "engine/isolib/IsoLayerData.h"

namespace engine {

class IsoMap;

// A grid layer of a diamond map, and the base of the staggered one. It keeps
// a record per cell and, each frame, makes objects only for the non-empty
// cells near the view and gives back those that have left it, through the
// factory and release hooks that subclasses fill in (and pool). Objects stay
// in the layer as its children while shown.
class IsoLayer : public BaseSpriteWith<IIsoLayer> {
public:
    explicit IsoLayer(const std::shared_ptr<IsoMap>& map);

    // Stores the cells, then builds the record table.
    void setData(const std::vector<uint32_t>& data) override;
    bool isSort() const override { return _isSort; }
    // The culling pass.
    void update() override;
    void dispose() override;

    // The record of cell (column x, row y); null outside the map or before the data came.
    IsoLayerData* layerDataAt(uint32_t x, uint32_t y);
    // How many cells' objects are shown.
    size_t numShown() const;

protected:
    virtual void initData();
    virtual void checkSpriteVisibilites();
    // The object for a non-zero cell value; the base has none.
    virtual std::shared_ptr<IIsoDisplayObject> getIsoDisplayObject(uint32_t data);
    // Takes an object back; the base does nothing.
    virtual void putIsoDisplayObject(const std::shared_ptr<IIsoDisplayObject>& displayObject);
    // Where the record of cell (x, y) lies in `_layerDatas`.
    virtual size_t recordIndex(uint32_t x, uint32_t y) const { return size_t(y) * _numRows + x; }

    // The cell value, 0 past the end of a short layer.
    uint32_t cellValue(uint32_t x, uint32_t y) const;
    // Shows or hides the object of one cell for the window; `hooks` calls
    // the object's stage hooks.
    void cullCell(IsoLayerData& record, uint32_t value, bool inside, bool hooks);
    // The view's zoom: the scale of the camera container's parent.
    double zoom() const;

    bool _isSort = true;
    std::weak_ptr<IsoMap> _map;
    uint32_t _numRows = 0;
    uint32_t _numCols = 0;
    std::vector<uint32_t> _data;
    std::vector<IsoLayerData> _layerDatas;
};

}  // namespace engine
