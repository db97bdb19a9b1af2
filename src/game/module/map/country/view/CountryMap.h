#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/isolib/IsoView.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace rt {
class DelayedCall;
}

namespace game {

class CountryArmyLayer;
class CountryBloodLayer;
class CountryBuildLayer;
class CountryBuildLevelLayer;
class CountryBuildNameLayer;
class CountryFloorLayer;
class CountryFlagLayer;
class CountryMarchLayer;
class CountryMonsterInfoLayer;
class CountryMonsterLayer;
class CountryStateLayer;
class CountryTopEffectLayer;
class CountryTransLayer;

// The scene of the kingdom map. It loads "country.tmx" and the atlas
// "tiles", fills the map's pools and lays out its layers (ground, then the
// objects), moves the camera on "GOTO_ISO_POS" and "GOTO_STAGE_POS", and
// pages: after a camera move of half a view, or into another kingdom, it asks
// the server for the area around the centre cell, 500 ms later unless a
// march is followed. Each start fires "countryLoadComplete", sends the enter
// request and goes to the player's city (or the cell asked for from the
// city); each stop tells `ICountryClear`, sends the exit request and drops a
// pending query. Made once and kept for the process.
class CountryMap : public engine::IsoView {
public:
    static constexpr const char* TILE_MAP = "country.tmx";
    static constexpr const char* ATLAS = "tiles";
    static constexpr const char* TAP_IMAGE = "blank_00";
    static constexpr size_t POOL_SIZE = 500;
    static constexpr double QUERY_DELAY_S = 0.5;
    // How far the camera may run below the last row.
    static constexpr double BOTTOM_ROOM = 700;

    // Asks for the checkpoint the tutorial leads to, at the tutorial's first
    // start of the map: the campaign's request, set when the campaign
    // registers its messages. Unset, nothing is asked.
    static inline std::function<void()> queryCheckPointPos;

    // Sized from the stage; starts loading at once.
    CountryMap();
    CountryMap(uint32_t width, uint32_t height);

    void startMap() override;
    void stopMap() override;
    bool laidOut() const { return _laidOut; }
    bool running() const { return _running; }

    // The kit's move, clamped to the drag bounds, then the paging check.
    void setCameraPos(double x, double y) override;
    // Fires "camera_move" without data and centres the camera on the cell.
    void setCameraIsoPos(double x, double y);
    // The cell at the centre of the screen.
    rt::Point centreCell() const;

    const std::shared_ptr<CountryFloorLayer>& floorLayer() const { return _floorLayer; }
    const std::shared_ptr<CountryBuildLayer>& buildLayer() const { return _buildLayer; }
    const std::shared_ptr<CountryMarchLayer>& marchLayer() const { return _marchLayer; }
    const std::shared_ptr<CountryArmyLayer>& armyLayer() const { return _armyLayer; }
    const std::shared_ptr<CountryBuildLevelLayer>& levelLayer() const { return _levelLayer; }
    const std::shared_ptr<CountryMonsterLayer>& monsterLayer() const { return _monsterLayer; }
    const std::shared_ptr<CountryTopEffectLayer>& effectLayer() const { return _effectLayer; }
    const std::shared_ptr<CountryTransLayer>& transLayer() const { return _transLayer; }
    const std::shared_ptr<CountryBuildNameLayer>& nameLayer() const { return _nameLayer; }
    const std::shared_ptr<CountryMonsterInfoLayer>& monsterInfoLayer() const { return _monsterInfoLayer; }
    const std::shared_ptr<CountryFlagLayer>& flagLayer() const { return _flagLayer; }
    const std::shared_ptr<CountryStateLayer>& stateLayer() const { return _stateLayer; }
    const std::shared_ptr<CountryBloodLayer>& bloodLayer() const { return _bloodLayer; }
    const std::optional<rt::Rectangle>& dragRect() const { return _dragRec; }
    // The camera position of the last area query; none after a stop.
    const std::optional<rt::Point>& lastQueryPos() const { return _tempCameraPos; }

    void dispose() override;

protected:
    void initializeMap() override;
    void touchGrid(rt::Point& cell) override;
    void dragHandler(const rt::Touch& touch) override;

private:
    void checkQuery(bool forced = false);
    void sendQuery(const rt::Point& cell);
    void cancelQuery();
    void refreshCountryPos();
    void listenWhileStarted();

    uint32_t _viewWidth;
    uint32_t _viewHeight;
    bool _laidOut = false;
    bool _running = false;
    std::optional<rt::Point> _tempCameraPos;
    uint32_t _tempServerGroup = 0;
    std::shared_ptr<rt::DelayedCall> _reqBCTimeId;
    std::shared_ptr<CountryFloorLayer> _floorLayer;
    std::shared_ptr<CountryBuildLayer> _buildLayer;
    std::shared_ptr<CountryMarchLayer> _marchLayer;
    std::shared_ptr<CountryArmyLayer> _armyLayer;
    std::shared_ptr<CountryBuildLevelLayer> _levelLayer;
    std::shared_ptr<CountryMonsterLayer> _monsterLayer;
    std::shared_ptr<CountryTopEffectLayer> _effectLayer;
    std::shared_ptr<CountryTransLayer> _transLayer;
    std::shared_ptr<CountryBuildNameLayer> _nameLayer;
    std::shared_ptr<CountryMonsterInfoLayer> _monsterInfoLayer;
    std::shared_ptr<CountryFlagLayer> _flagLayer;
    std::shared_ptr<CountryStateLayer> _stateLayer;
    std::shared_ptr<CountryBloodLayer> _bloodLayer;
    std::vector<rt::ScopedListener> _listeners;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace game
