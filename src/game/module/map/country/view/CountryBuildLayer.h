#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/isolib/IsoLayer2.h"
#include "game/interfaceCore/InterFaceRegistration.h"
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
// second layer, and the server's objects of the kingdom on view, placed by
// the pushes and dropped only by removals and clears. A placed object keeps
// its id in its cell's record; its sprite is made from the map store's record
// only while the cell stands in view and given back to the pool as it leaves,
// so that the kingdom's every object costs its record alone. It is the hub of
// the map-object views: every change it applies goes out as "ADD_MAP_BUILD",
// "UPDATE_MAP_BUILD", "REMOVE_MAP_BUILD", "TRANS_TO_MAP_BUILD" or
// "TRANS_AWAY_MAP_BUILD"; and, on the layer itself, a placed object coming into
// view as the camera moves and going out of it (OBJECT_INTO_VIEW,
// OBJECT_OUT_OF_VIEW), for the overlays, which hold items only for what is on
// view. "clear_lay_data" and the logout drop every server object (with a
// "REMOVE_MAP_BUILD" each) and empty the map store; features stay.
class CountryBuildLayer : public engine::IsoLayer2,
                          public ICountryBuild,
                          public ICountryBuildDisappare,
                          public IDataDispose {
public:
    // Dispatched on the layer with the object's CountryBuildEventData.
    static constexpr const char* OBJECT_INTO_VIEW = "objectIntoView";
    static constexpr const char* OBJECT_OUT_OF_VIEW = "objectOutOfView";

    explicit CountryBuildLayer(const std::shared_ptr<engine::IsoMap>& map);

    void refreshBuild(const MapBuildReceiveVo& build) override;
    void disappareBuild(const MapDisappareReceiveVo& gone) override;
    void dataDispose() override { clearLayData(); }
    void dispose() override;

    // The cell's sprite (a placed object's only while it stands in view), or null.
    std::shared_ptr<CountryBuild> spriteAt(uint32_t x, uint32_t y);
    // Whether the cell stands in the window of the last frame; every cell
    // does before the first frame.
    bool inView(uint32_t x, uint32_t y) const;
    // The server objects placed now, as their add events named them.
    std::vector<CountryBuildEventData> placedEvents() const;
    // Whether the tutorial's frame waits for the sprite of the object on its cell.
    bool tutorialFrameWaits() const { return _noobWaiting; }

protected:
    void checkSpriteVisibilites() override;
    // The layer's disposal gives its sprites back here.
    void putIsoDisplayObject(const std::shared_ptr<engine::IIsoDisplayObject>& displayObject) override;

private:
    void place(const MapBuildReceiveVo& build);
    void change(const MapBuildReceiveVo& build);
    void arrive(const MapBuildReceiveVo& build);
    void clearLayData();
    // Takes the sprite of the cell under `key` off and back to the pool, and
    // empties the record (which the caller drops once it is done with it).
    void takeAway(engine::IsoLayerData& record, size_t key);
    // A placed object's sprite, made from the store's record, or given back.
    void realise(engine::IsoLayerData& record, uint32_t x, uint32_t y, const MapBuildReceiveVo* pushed);
    void release(engine::IsoLayerData& record, size_t key);
    // The keys of the records of the placed objects, in the order of their cells.
    std::vector<size_t> placedKeys() const;
    bool inWindow(const Window& window, int64_t x, int64_t y) const;
    void giveModel(CountryBuild& sprite, const MapBuildReceiveVo& build) const;
    // On the hub.
    void fire(const std::string& type, const engine::IsoLayerData& record, uint32_t x, uint32_t y,
              const std::string& id) const;
    // On the layer itself: a placed object comes into view or goes out of it.
    void tellView(const std::string& type, const engine::IsoLayerData& record, uint32_t x, uint32_t y);

    // Frames the tutorial's checkpoint cell when this layer draws its object (the monster layer frames its
    // own models), or waits for the object's sprite to come into view.
    void pointTutorial();

    rt::ScopedListener _clearListener, _noobListener;
    bool _noobWaiting = false;
    // The last frame's window; none before the first.
    std::optional<Window> _window;
    // The keys of the placed objects' records that have their sprite now.
    std::vector<size_t> _shown;
    InterFaceRegistration _registration;
};

}  // namespace game
