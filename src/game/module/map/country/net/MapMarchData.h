#pragma once

#include <cstdint>

#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/net/manager/HeaderReceive.h"

namespace game {

// The actions of 5208 (9 has no name).
class MapMarchDataActionType {
public:
    // A march on the map came into view, changed, or reached its target at once.
    static constexpr uint32_t MARCH_INFO_ACTION_ADD = 1;
    static constexpr uint32_t MARCH_INFO_ACTION_UPDATE = 2;
    // One of the player's own marches.
    static constexpr uint32_t MARCH_INFO_ACTION_ADD_OWNER = 3;
    static constexpr uint32_t MARCH_INFO_ACTION_UPDATE_OWNER = 4;
    // One march heading for the player's city.
    static constexpr uint32_t MSG_GAME_MARCH_INFO_ACTION_BUILD_MARCH = 5;
    // The begin, member and end frames of three lists.
    static constexpr uint32_t MSG_GAME_MARCH_INFO_ACTION_EMBASSY_MARCH_BEGIN = 6;
    static constexpr uint32_t MSG_GAME_MARCH_INFO_ACTION_EMBASSY_MARCH_DATA = 7;
    static constexpr uint32_t MSG_GAME_MARCH_INFO_ACTION_EMBASSY_MARCH_END = 8;
    static constexpr uint32_t MSG_GAME_MARCH_INFO_ACTION_RALLY_MARCH_BEGIN = 10;
    static constexpr uint32_t MSG_GAME_MARCH_INFO_ACTION_RALLY_MARCH_DATA = 11;
    static constexpr uint32_t MSG_GAME_MARCH_INFO_ACTION_RALLY_MARCH_END = 12;
    static constexpr uint32_t MSG_GAME_MARCH_INFO_ACTION_WATCH_TOWER_MARCH_BEGIN = 13;
    static constexpr uint32_t MSG_GAME_MARCH_INFO_ACTION_WATCH_TOWER_MARCH_DATA = 14;
    static constexpr uint32_t MSG_GAME_MARCH_INFO_ACTION_WATCH_TOWER_MARCH_END = 15;
    static constexpr uint32_t MSG_GAME_MARCH_INFO_ACTION_REACH_NOW = 16;
};

// Reply reader of 5208 (`MAP_MARCH_DATA`): one march per frame, the fields of
// MapMarchDataReceiveVo. A result other than 0
// is shown and ends the reading. A march of the player's own (not to a
// checkpoint) led by the general kept for the checkpoints frees him. Each
// action writes its store first, then tells its views: the map's marches
// (1, 2, 16), the player's own (3, 4), one march heading for the city (5,
// with a local notification for a scout or an attack while in the
// background) and the embassy, rally and watchtower lists (6 to 15).
class MapMarchDataReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
