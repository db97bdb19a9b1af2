#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/isolib/BaseSpriteWith.h"
#include "engine/isolib/IIsoLayer.h"
#include "engine/isolib/IsoLayerData.h"
#include "runtime/geom/Point.h"

namespace engine {

class IsoMap;

// A grid layer of a diamond map, and the base of the staggered one. Each
// frame it makes objects only for the non-empty cells near the view and
// gives back those that have left it, through the factory and release hooks
// that subclasses fill in (and pool). Objects stay in the layer as its
// children while shown. It keeps a record only for a cell that holds
// something (an object shown, a server object's id), so that a kingdom's
// layer costs what its view needs; a cell's pixel point is computed.
class IsoLayer : public BaseSpriteWith<IIsoLayer> {
public:
    explicit IsoLayer(const std::shared_ptr<IsoMap>& map);

    // Stores the cells; no cell holds a record yet.
    void setData(const std::vector<uint32_t>& data) override;
    bool isSort() const override { return _isSort; }
    // The culling pass.
    void update() override;
    void dispose() override;

    // The record of cell (column x, row y) as it stands (an empty one at the
    // cell's point for a cell that holds nothing); none outside the map or
    // before the data came.
    std::optional<IsoLayerData> layerDataAt(uint32_t x, uint32_t y) const;
    // How many cells' objects are shown.
    size_t numShown() const;
    // How many cells have a record now.
    size_t numRecords() const { return _layerDatas.size(); }

protected:
    virtual void initData();
    virtual void checkSpriteVisibilites();
    // The object for a non-zero cell value; the base has none.
    virtual std::shared_ptr<IIsoDisplayObject> getIsoDisplayObject(uint32_t data);
    // Takes an object back; the base does nothing.
    virtual void putIsoDisplayObject(const std::shared_ptr<IIsoDisplayObject>& displayObject);
    // The key of cell (x, y)'s record in `_layerDatas`.
    virtual size_t recordIndex(uint32_t x, uint32_t y) const { return size_t(y) * _numRows + x; }
    // The cell's pixel point in the layer.
    virtual rt::Point cellPoint(uint32_t x, uint32_t y) const;
    // The cell's record, made (empty, at its point) when it has none; the
    // cell must lie on the map.
    IsoLayerData& record(uint32_t x, uint32_t y);
    // The cell's record, or null when it has none (or lies off the map).
    IsoLayerData* findRecord(uint32_t x, uint32_t y);
    const IsoLayerData* findRecord(uint32_t x, uint32_t y) const;
    // Drops the record under the key when it holds nothing any more.
    void dropIfEmpty(size_t key);
    static bool holdsNothing(const IsoLayerData& r) {
        return !r.isData && !r.displayObject && r.id64.empty();
    }
    // Whether the data came and the layer is on a map.
    bool hasCells() const { return _hasCells; }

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
    uint32_t _tileHeight = 0;
    std::vector<uint32_t> _data;
    // The records of the cells that hold something, by `recordIndex`.
    std::unordered_map<size_t, IsoLayerData> _layerDatas;
    bool _hasCells = false;
};

}  // namespace engine
