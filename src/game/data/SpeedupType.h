#pragma once

#include <cstdint>

namespace game {

// The speed-up offered on a running job and sent with a speed-up request.
class SpeedupType {
public:
    static constexpr uint32_t FREE = 1;  // a building job within the free time
    static constexpr uint32_t ITEM = 2;  // speed up with items
    static constexpr uint32_t HELP = 3;  // ask the alliance for help
    static constexpr uint32_t VIEW = 4;  // a rally march not on its way home: the war room

    // The skin of a button offering the speed-up: purple for free, yellow for help, else green.
    static constexpr const char* buttonSkin(uint32_t kind) {
        return kind == FREE ? "s9_btn_Purple" : kind == HELP ? "s9_btn_Yellow" : "s9_btn_Green";
    }
};

}  // namespace game
