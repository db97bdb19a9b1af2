#pragma once

#include <memory>
#include <vector>

#include "engine/isolib/IsoView.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class CityBuildEffectLayer;
class CityBuildFlagIconLayer;
class CityBuildLayer;
class CityBuildLevelLayer;
class CityBuildNameLayer;
class CityBuildingLayer;
class CityFloorLayer;
class CityMapTop;

// The home city scene: it loads the city layout file, merges its slots into
// the building records, then loads the tile map and the map atlases and lays
// out its eight layers over them (floor, buildings, level effects, building
// work, badges, name plates, top pictures, flags). It is made once and kept
// for the process; logout and the next login reuse it. Every start fires
// "cityLoadComplete".
class CityMap : public engine::IsoView {
public:
    static constexpr const char* LAYOUT_FILE = "City.xml";
    static constexpr const char* LAYOUT_NAME = "cityBuildData";
    static constexpr const char* TILE_MAP = "city.tmx";
    // Viewport height left above the HUD, and how far the scene stands below its centre.
    static constexpr double HUD_HEIGHT = 250;
    static constexpr double SCENE_DROP = 80;
    static constexpr double EDGE_STRIP = 50;
    static constexpr double CAMERA_START_X = 1050;
    static constexpr double MIN_ZOOM = 0.9;
    static constexpr size_t POOL_SIZE = 100;

    // Sized from the stage; starts loading at once.
    CityMap();
    CityMap(uint32_t stageWidth, uint32_t stageHeight);

    // Starts the per-frame map update, fires "cityLoadComplete" and applies
    // the tutorial's return mark; nothing before the map is laid out.
    void startMap() override;
    void stopMap() override;
    bool laidOut() const { return _laidOut; }
    // The per-frame map update runs.
    bool running() const { return _running; }

    const std::shared_ptr<CityBuildLayer>& buildLayer() const { return _buildLayer; }
    const std::shared_ptr<CityBuildEffectLayer>& effectLayer() const { return _effectLayer; }
    const std::shared_ptr<CityBuildingLayer>& buildingLayer() const { return _buildingLayer; }
    const std::shared_ptr<CityBuildLevelLayer>& levelLayer() const { return _levelLayer; }
    const std::shared_ptr<CityBuildNameLayer>& nameLayer() const { return _nameLayer; }
    const std::shared_ptr<CityMapTop>& topLayer() const { return _topLayer; }
    const std::shared_ptr<CityBuildFlagIconLayer>& flagLayer() const { return _flagLayer; }
    // The drag rectangle of the camera, once laid out.
    const std::optional<rt::Rectangle>& dragRect() const { return _dragRec; }

    // Walkers 0 to 16, one every 500 ms from `no` on, rows 1 to 3 in turn.
    void addOneCivilian(uint32_t no);

    void dispose() override;

protected:
    void initializeMap() override;
    void dragHandler(const rt::Touch& touch) override;

private:
    void layoutLoaded();
    void returnCheck();

    uint32_t _viewWidth;
    uint32_t _viewHeight;
    bool _laidOut = false;
    bool _dragMoved = false;
    bool _running = false;
    std::shared_ptr<CityFloorLayer> _floorLayer;
    std::shared_ptr<CityBuildLayer> _buildLayer;
    std::shared_ptr<CityBuildEffectLayer> _effectLayer;
    std::shared_ptr<CityBuildingLayer> _buildingLayer;
    std::shared_ptr<CityBuildLevelLayer> _levelLayer;
    std::shared_ptr<CityBuildNameLayer> _nameLayer;
    std::shared_ptr<CityMapTop> _topLayer;
    std::shared_ptr<CityBuildFlagIconLayer> _flagLayer;
    std::vector<rt::ScopedListener> _listeners;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace game
