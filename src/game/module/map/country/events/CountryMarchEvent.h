#pragma once

#include <cstdint>
#include <string>

namespace game {

// The data of "SYNC_CAMERA_COORDINATE": the kingdom on view and the cell at
// the centre of the screen.
struct CameraCoordinate {
    uint32_t k = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// The data of "camera_move" while the player drags the own kingdom: the
// camera position in map pixels.
struct CameraMove {
    uint32_t k = 0;
    double x = 0;
    double y = 0;
};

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
