#pragma once

#include <string>

namespace game {

// The bus events of the country map's objects. The five object events carry
// {stagePos, isoPos, mapId64}; the four detail events carry the detail record.
class CountryBuildEvent {
public:
    static inline const std::string ADD_MAP_BUILD = "ADD_MAP_BUILD";
    static inline const std::string UPDATE_MAP_BUILD = "UPDATE_MAP_BUILD";
    static inline const std::string REMOVE_MAP_BUILD = "REMOVE_MAP_BUILD";
    static inline const std::string TRANS_TO_MAP_BUILD = "TRANS_TO_MAP_BUILD";
    static inline const std::string TRANS_AWAY_MAP_BUILD = "TRANS_AWAY_MAP_BUILD";
    static inline const std::string NOOB_START_PASS_MAP_BUILD = "NOOB_START_PASS_MAP_BUILD";
    static inline const std::string NOOB_END_PASS_MAP_BUILD = "NOOB_END_PASS_MAP_BUILD";
    static inline const std::string CLEAR_LAY_DATA = "clear_lay_data";
    // A 5203 update, fired before the map store takes it.
    static inline const std::string SHOW_BLOOD_BUILD = "SHOW_BLOOD_BUILD";
    static inline const std::string SHOW_CHECKPOINT_RESULT = "SHOW_CHECKPOINT_RESULT";
    static inline const std::string RESPOND_MAP_BUILD_DATA = "RESPOND_MAP_BUILD_DATA";
    static inline const std::string RESPOND_MAP_RESOURCE_DATA = "RESPOND_MAP_RESOURCE_DATA";
    static inline const std::string RESPOND_MAP_MONSTER_DATA = "RESPOND_MAP_MONSTER_DATA";
    static inline const std::string RESPOND_MAP_HOLY_DATA = "RESPOND_MAP_HOLY_DATA";
};

}  // namespace game
