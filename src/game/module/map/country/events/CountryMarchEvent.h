#pragma once

#include <string>

namespace game {

// The bus events of camera moves and marches on the country map.
class CountryMarchEvent {
public:
    // A point in map pixels.
    static inline const std::string GOTO_STAGE_POS = "GOTO_STAGE_POS";
    // A cell.
    static inline const std::string GOTO_ISO_POS = "GOTO_ISO_POS";
    // The id text of a march being recalled.
    static inline const std::string WAITTING_FOR_A_MINITUE = "WAITTING_FOR_A_MINITUE";
    static inline const std::string SYNC_CAMERA_COORDINATE = "SYNC_CAMERA_COORDINATE";
    static inline const std::string SHOW_FOLLOW_STEP = "SHOW_FOLLOW_STEP";
    static inline const std::string HIDE_FOLLOW_STEP = "HIDE_FOLLOW_STEP";
};

}  // namespace game
