/*
 * Shows the objects of a diamond grid's cells around the camera. Each `update` scans a block of
 * cells about the view's centre, tests the pixel point of each non-empty one against a widened
 * window, and lets `cullCell` fetch or give back its object. Records sit in a sparse map by cell
 * key, made when a cell comes into the window and dropped once they hold nothing. `setData` has to
 * come first, as the pass does nothing without cells.
 */
#include "engine/isolib/IsoLayer.h"

#include <algorithm>

#include "engine/isolib/IsoMap.h"
#include "engine/isolib/IsoUtils.h"

namespace engine {
namespace {

// The scan block of a diamond layer around its centre cell, in cells either way.
constexpr int64_t kDiamondScanHalf = 20;

}  // namespace

IsoLayer::IsoLayer(const std::shared_ptr<IsoMap>& map) : _map(map) {
    if (map) {
        // Read once: a layer made without a map keeps zero sizes, and `initData` then leaves it
        // without cells.
        _numRows = map->numRow();
        _numCols = map->numCols();
        _tileHeight = map->tileHeight();
    }
}

void IsoLayer::setData(const std::vector<uint32_t>& data) {
    _data = data;
    initData();
}

void IsoLayer::initData() {
    _layerDatas.clear();
    _hasCells = !_map.expired() && _numRows > 0 && _numCols > 0;
}

rt::Point IsoLayer::cellPoint(uint32_t x, uint32_t y) const {
    const uint32_t u = _tileHeight;
    rt::Point p = IsoUtils::isoToScreen({double(x) * u, double(y) * u});
    return {double(IsoUtils::toInt(p.x)), double(IsoUtils::toInt(p.y))};
}

// The reference stays valid while other records are added, since an unordered_map does not move
// its elements, but not after `dropIfEmpty` erases this one.
IsoLayerData& IsoLayer::record(uint32_t x, uint32_t y) {
    auto [it, made] = _layerDatas.try_emplace(recordIndex(x, y));
    if (made) {
        const rt::Point p = cellPoint(x, y);
        it->second.x = int32_t(p.x);
        it->second.y = int32_t(p.y);
    }
    return it->second;
}

IsoLayerData* IsoLayer::findRecord(uint32_t x, uint32_t y) {
    // x is bounded by `_numRows`, the stride of the key. With 10 rows, x = 10 in row 0 would
    // otherwise give key 10, which is cell (0, 1).
    if (x >= _numRows || y >= _numCols) return nullptr;
    auto it = _layerDatas.find(recordIndex(x, y));
    return it == _layerDatas.end() ? nullptr : &it->second;
}

const IsoLayerData* IsoLayer::findRecord(uint32_t x, uint32_t y) const {
    // The other overload only looks up and never makes a record, so a const layer can use it.
    return const_cast<IsoLayer*>(this)->findRecord(x, y);
}

void IsoLayer::dropIfEmpty(size_t key) {
    auto it = _layerDatas.find(key);
    if (it != _layerDatas.end() && holdsNothing(it->second)) _layerDatas.erase(it);
}

std::optional<IsoLayerData> IsoLayer::layerDataAt(uint32_t x, uint32_t y) const {
    if (x >= _numRows || y >= _numCols || !_hasCells) return std::nullopt;
    // The caller gets a copy, and asking about an empty cell adds no record.
    if (const IsoLayerData* held = findRecord(x, y)) return *held;
    IsoLayerData empty;
    const rt::Point p = cellPoint(x, y);
    empty.x = int32_t(p.x);
    empty.y = int32_t(p.y);
    return empty;
}

size_t IsoLayer::numShown() const {
    return size_t(std::count_if(_layerDatas.begin(), _layerDatas.end(),
                                [](const auto& entry) { return entry.second.isData; }));
}

uint32_t IsoLayer::cellValue(uint32_t x, uint32_t y) const {
    size_t index = size_t(y) * _numRows + x;
    return index < _data.size() ? _data[index] : 0;
}

double IsoLayer::zoom() const {
    auto map = _map.lock();
    return map ? map->zoom() : 1;
}

// `isData` makes this repeatable: a cell already shown or already hidden is left alone, so each
// frame acts only on changes.
void IsoLayer::cullCell(IsoLayerData& record, uint32_t value, bool inside, bool hooks) {
    if (inside) {
        if (record.isData) return;
        std::shared_ptr<IIsoDisplayObject> object = getIsoDisplayObject(value);
        if (!object) return;  // a layer without a factory shows nothing
        auto view = object->getView();
        view->setX(record.x);
        view->setY(record.y);
        record.isData = true;
        record.displayObject = object;
        addChild(view);
        if (hooks) object->addToStage();
    } else if (record.isData) {
        // The object leaves the record first, then the layer, and is emptied before the release
        // hook gets it, so a pool receives it without its old content.
        if (std::shared_ptr<IIsoDisplayObject> object = std::move(record.displayObject)) {
            auto view = object->getView();
            if (view->parent() == this) removeChild(view.get());
            if (hooks) object->removeFromStage();
            object->removeAll();
            putIsoDisplayObject(object);
        }
        record.displayObject.reset();
        record.isData = false;
    }
}

void IsoLayer::checkSpriteVisibilites() {
    auto map = _map.lock();
    if (!map || !_hasCells) return;
    const IsoCamera& camera = *map->camera();
    const double w = camera.width(), h = camera.height();
    const uint32_t u = map->tileHeight();
    if (u == 0) return;
    // The margin grows as the view zooms out. With tile height 30, zoom 1, width 800 and camera x
    // 1000, n is 90 and the window runs from 910 to 1920; at zoom 0.5, n is 180.
    const double n = u * 3.0 / zoom();
    const double left = camera.x() - n, top = camera.y() - n;
    const double right = IsoUtils::toInt(left + w + u + 2 * n), bottom = IsoUtils::toInt(top + h + u + 2 * n);

    // The middle of the viewport is carried into the layer's own coordinates, so the scan block
    // follows both pan and zoom.
    rt::Point centre = globalToLocal({double(camera.width() / 2), double(camera.height() / 2)});
    rt::Point cell = IsoUtils::getTileCoordinates(IsoUtils::screenToIso(centre), u);
    const int64_t i = int64_t(cell.x), j = int64_t(cell.y);
    // Signed, so that a centre near the edge can go below zero before it is clamped: j = 5 scans
    // rows 0 to 24. The upper bound is exclusive.
    const int64_t y0 = std::max<int64_t>(0, j - kDiamondScanHalf),
                  y1 = std::min<int64_t>(_numCols, j + kDiamondScanHalf);
    const int64_t x0 = std::max<int64_t>(0, i - kDiamondScanHalf),
                  x1 = std::min<int64_t>(_numRows, i + kDiamondScanHalf);
    for (int64_t y = y0; y < y1; ++y) {
        for (int64_t x = x0; x < x1; ++x) {
            uint32_t value = cellValue(uint32_t(x), uint32_t(y));
            if (value == 0) continue;
            const rt::Point p = cellPoint(uint32_t(x), uint32_t(y));
            bool inside = left < p.x && p.x < right && top < p.y && p.y < bottom;
            // Only a cell inside the window may gain a record; outside, one without a record has
            // nothing to hide.
            IsoLayerData* r =
                inside ? &record(uint32_t(x), uint32_t(y)) : findRecord(uint32_t(x), uint32_t(y));
            if (!r) continue;
            cullCell(*r, value, inside, false);
            // Removes a record just emptied, or one made for a value that got no object. `r` must
            // not be used after this.
            dropIfEmpty(recordIndex(uint32_t(x), uint32_t(y)));
        }
    }
}

void IsoLayer::update() {
    checkSpriteVisibilites();
}

std::shared_ptr<IIsoDisplayObject> IsoLayer::getIsoDisplayObject(uint32_t) {
    return nullptr;
}

void IsoLayer::putIsoDisplayObject(const std::shared_ptr<IIsoDisplayObject>&) {}

void IsoLayer::dispose() {
    // The children stay in place while they go back to their pool.
    for (const auto& child : children())
        if (auto object = std::dynamic_pointer_cast<IIsoDisplayObject>(child)) putIsoDisplayObject(object);
    BaseSprite::dispose();
    // With the map and the cells gone, a later `update` returns before it reaches the camera.
    _map.reset();
    _data.clear();
    _layerDatas.clear();
    _hasCells = false;
}

}  // namespace engine
