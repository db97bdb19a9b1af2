#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/isolib/BaseSpriteWith.h"
#include "engine/isolib/IIsoLayer.h"
#include "engine/isolib/InViewChildren.h"
#include "game/module/map/country/view/CountryBuildLayer.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace engine {
class IsoMap;
}

namespace game {

class MapBuildReceiveVo;

// The shape the overlay, effect and monster layers of the country map
// share: no tile data, an empty per-frame update, no sorting unless a layer
// asks for it, untouchable (taps go through to the map), and bus listeners
// that end with the layer. The layers of effects are made without the map.
class CountryOverlayLayer : public engine::BaseSpriteWith<engine::IIsoLayer> {
public:
    explicit CountryOverlayLayer(std::shared_ptr<engine::IsoMap> map = nullptr);

    void setData(const std::vector<uint32_t>&) override {}
    // Keeps on the display list only the items placed with `putOnMap` that stand in view.
    void update() override;
    bool isSort() const override { return false; }
    // Stops listening, then disposes the layer.
    void dispose() override;
    bool disposed() const { return _disposed; }

    // Items are held only for the objects that layer shows: each layer built
    // from the objects' events makes its item as the object comes into view and
    // drops it as it leaves. Until then every object counts as in view.
    void follow(const std::shared_ptr<CountryBuildLayer>& objects);

    // The cell as a key: its column, "_" and its row (90_360).
    static std::string cellKey(const rt::Point& cell);
    static std::string cellKey(uint32_t x, uint32_t y);

protected:
    using BuildHandler = std::function<void(const CountryBuildEventData&, MapBuildReceiveVo&)>;

    void listen(const std::string& type, std::function<void(rt::Event&)> handler);
    // Listens to an object event of the object layer; the handler gets the
    // event's data and the object's stored record. Events whose object the
    // map store does not hold are ignored.
    void listenBuild(const std::string& type, BuildHandler handler);
    void stopListening() { _listeners.clear(); }
    // Whether the object layer followed shows the event's cell.
    bool objectInView(const CountryBuildEventData& at) const;
    // Handlers for a placed object coming into view as the camera moves (with
    // its stored record) and for one going out of it; set in the constructor.
    void onObjectIntoView(BuildHandler handler) { _intoView = std::move(handler); }
    void onObjectOutOfView(std::function<void(const CountryBuildEventData&)> handler) {
        _outOfView = std::move(handler);
    }
    double tileWidth() const;
    double tileHeight() const;
    // The top-left pixel point of a cell.
    rt::Point stagePosOf(uint32_t x, uint32_t y) const;
    // An item of a cell, at its place: it is on the display list only while it stands in view (or, on a
    // layer without the map, always). `takeOffMap` forgets it and takes it off the list.
    void putOnMap(const rt::DisplayObjectPtr& item);
    void takeOffMap(const rt::DisplayObject* item);
    // The item placed with `putOnMap` stands elsewhere now.
    void movedOnMap(const rt::DisplayObject* item);
    // Each item on the display list now, the items in view; and, for each item
    // as it comes into view and as it goes out of it, a handler: what is on
    // view alone is kept up to date, or kept playing.
    void forEachOnView(const std::function<void(rt::DisplayObject&)>& visit) const;
    void onComingIntoView(engine::InViewChildren::ItemHandler handler);
    void onGoingOutOfView(engine::InViewChildren::ItemHandler handler);
    // The clips placed with `putOnMap` are on the frame juggler while they stand in view (or, on a layer
    // without the map, as their layer puts them there).
    void playOnlyInView();

    // The map is this layer's parent: held weakly, or the two would keep each other alive.
    std::shared_ptr<engine::IsoMap> map() const { return _map.lock(); }
    std::weak_ptr<engine::IsoMap> _map;

private:
    std::vector<rt::ScopedListener> _listeners;
    std::weak_ptr<CountryBuildLayer> _objects;
    BuildHandler _intoView;
    std::function<void(const CountryBuildEventData&)> _outOfView;
    engine::InViewChildren _inView{*this, engine::InViewChildren::MAP_CELL};
    bool _disposed = false;
};

}  // namespace game
