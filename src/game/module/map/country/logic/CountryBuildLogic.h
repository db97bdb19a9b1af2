#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/geom/Point.h"

namespace engine {
class IAlertRender;
struct MapConfig;
}  // namespace engine

namespace game {

class CountryEffectMappingCfgVo;
class MapBuildReceiveVo;

// What a tap on the country map does: it finds the object in the tapped
// cell, opens the pop-up of its kind, owner and alliance and asks the server
// for its details; an empty cell opens the empty-cell pop-over, the teleport
// offer or a hint by its tile type. It also holds the small rules on map
// objects that the overlays and pop-ups share.
class CountryBuildLogic {
public:
    // The kinds of map objects (MapObjType).
    enum Kind : uint32_t {
        RESOURCE = 1,
        MONSTER = 2,
        CITY = 3,
        GARRISON = 4,
        ALLIANCE_BUILD = 5,
        HOLY = 6,
        CHECKPOINT = 7,
        REBEL = 8,
    };
    // Tile types of `mapTile`.
    static constexpr uint32_t TELEPORT_ZONE = 7;
    static constexpr uint32_t HINT_TILE = 8;
    static constexpr uint32_t NOOB_PASS_MAP_STEP = 503;
    static constexpr uint32_t NOOB_PASSED_STEP = 510;
    static constexpr uint32_t RESOURCE_NOOB_SAVE = 300;
    static constexpr uint32_t MONSTER_NOOB_SAVE = 400;
    static constexpr uint32_t TRANS_ITEM = 700034;
    static constexpr uint32_t TRANS_SHOP = 1001;
    static constexpr uint32_t INVITE_RANK = 4;
    // The city hall level above which a teleport into a kingdom that cannot be fought is locked.
    static constexpr uint32_t TELEPORT_LOCK_LEVEL = 5;

    static CountryBuildLogic& getInstance();

    // One tap; a king tower cell becomes the holy cell in place.
    void showBuildUi(rt::Point& cell, const engine::MapConfig& config);
    // The second tile-map layer's id at the cell when above 0, else the first's.
    static uint32_t getMapTileType(const rt::Point& cell, const engine::MapConfig& config);
    // The `countryEffectMapping` rows of the set bits of `sState`, lowest first.
    static std::vector<std::shared_ptr<const CountryEffectMappingCfgVo>> getMappingCfgVos(
        const MapBuildReceiveVo* build);
    // The peace shield: bit value 2 of `sState`.
    static bool isHasDove(const MapBuildReceiveVo* build);
    static bool isInvitePlayerEnterMyAlliance();
    // The object belongs to the player's city.
    static bool isMyBuild(const MapBuildReceiveVo& build);
    // The name of an object's state icon in the map's atlas, or "".
    static std::string getBuildStateName(const MapBuildReceiveVo& build);
    // While another kingdom is on view, locks the pop-up's action buttons
    // (and its teleport button while the city hall is above level 5 and
    // that kingdom cannot be fought). Always false.
    static bool cheakEachServer(const std::shared_ptr<rt::DisplayObjectContainer>& container);
    // Another kingdom than the one of the player's city is on view.
    static bool isOtherServer();

    // The dialog a tapped checkpoint opens (given its "id"): the campaign's
    // book, set when the campaign registers its messages. Unset, the tap
    // opens nothing but still asks for the object's details.
    static inline std::function<std::shared_ptr<engine::IAlertRender>()> checkPointDialog;

private:
    CountryBuildLogic() = default;
    void routeObject(const MapBuildReceiveVo& build, const rt::Point& cell);
    void emptyCell(const rt::Point& cell, const engine::MapConfig& config);
    void offerTeleport(const rt::Point& cell);
    static void WantToFly(const rt::Point& cell);
};

}  // namespace game
