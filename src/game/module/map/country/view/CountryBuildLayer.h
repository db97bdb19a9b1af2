#pragma once

#include <string>
#include <vector>

#include "engine/isolib/InViewChildren.h"
#include "engine/isolib/IsoLayer2.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/map/country/interfaces/ICountryBuild.h"
#include "game/module/map/country/interfaces/ICountryBuildDisappare.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace game {

class CountryBuild;

// The data of the five object events of the map's hub.
struct CountryBuildEventData {
    rt::Point stagePos;  // the cell's pixel point
    rt::Point isoPos;    // the cell
    std::string mapId64;
};

// The object layer of the country map: the fixed features of the tile map's
// second layer, placed and dropped as the camera moves, and the server's
// objects of the kingdom on view, placed by the pushes and dropped only by
// removals and clears (a placed object's sprite is on the display list only
// while it stands in view). It is the hub of the map-object views: every change
// it applies goes out as "ADD_MAP_BUILD", "UPDATE_MAP_BUILD",
// "REMOVE_MAP_BUILD", "TRANS_TO_MAP_BUILD" or "TRANS_AWAY_MAP_BUILD".
// "clear_lay_data" and the logout drop every server object (with a
// "REMOVE_MAP_BUILD" each) and empty the map store; features stay.
class CountryBuildLayer : public engine::IsoLayer2,
                          public ICountryBuild,
                          public ICountryBuildDisappare,
                          public IDataDispose {
public:
    explicit CountryBuildLayer(const std::shared_ptr<engine::IsoMap>& map);
    ~CountryBuildLayer() override;

    void refreshBuild(const MapBuildReceiveVo& build) override;
    void disappareBuild(const MapDisappareReceiveVo& gone) override;
    void dataDispose() override { clearLayData(); }
    void dispose() override;

    // The cell's sprite, or null.
    std::shared_ptr<CountryBuild> spriteAt(uint32_t x, uint32_t y);
    // The server objects placed now, as their add events named them.
    std::vector<CountryBuildEventData> placedEvents() const;

protected:
    void checkSpriteVisibilites() override;
    // The layer's disposal gives its sprites back here.
    void putIsoDisplayObject(const std::shared_ptr<engine::IIsoDisplayObject>& displayObject) override;

private:
    void place(const MapBuildReceiveVo& build);
    void change(const MapBuildReceiveVo& build);
    void arrive(const MapBuildReceiveVo& build);
    void clearLayData();
    // Takes the cell's sprite off and back to the pool, and empties the record.
    void takeAway(engine::IsoLayerData& record);
    void giveModel(CountryBuild& sprite, const MapBuildReceiveVo& build) const;
    void fire(const std::string& type, const engine::IsoLayerData& record, uint32_t x, uint32_t y,
              const std::string& id) const;

    rt::ScopedListener _clearListener;
    bool _registered = false;
    // The server's objects: on the display list only while they stand in view.
    engine::InViewChildren _objects{*this, engine::InViewChildren::MAP_CELL};
};

}  // namespace game
