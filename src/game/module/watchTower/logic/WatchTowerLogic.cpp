/*
 * Turns a march's type number into a text key and an icon path through one switch, and works out
 * its progress from three times. It keeps no state, so the shared instance only gives access.
 */
#include "game/module/watchTower/logic/WatchTowerLogic.h"

#include <algorithm>

#include "game/data/type/TypeTexts.h"

namespace game {

namespace {

struct Kind {
    const char* name;
    const char* url;
};

// By march kind: scout, trade, collect, occupy, monster attack, reinforcing, rally.
Kind kindOf(uint32_t marchType) {
    // Kind 5 has no case and takes the default, like any unknown number.
    switch (marchType) {
        case 1:
            return {"watchTower.marchType1", "army/scout.img"};
        case 2:
            return {"watchTower.marchType2", "army/trade.img"};
        case 3:
            return {"watchTower.marchType3", "army/attack.img"};
        case 4:
            return {"watchTower.marchType4", "army/attack.img"};
        case 6:
            return {"warRoom.warRoom2", "army/reinforcing.img"};
        case 7:
            return {"watchTower.marchType6", "army/attack.img"};
        default:
            return {"", ""};
    }
}

}  // namespace

WatchTowerLogic& WatchTowerLogic::getInstance() {
    static WatchTowerLogic instance;
    return instance;
}

std::string WatchTowerLogic::getTypeName(uint32_t marchType) const {
    const Kind kind = kindOf(marchType);
    return *kind.name ? TypeTexts::word(kind.name) : std::string();
}

std::string WatchTowerLogic::getTypeUrl(uint32_t marchType) const {
    return kindOf(marchType).url;
}

std::optional<double> WatchTowerLogic::arrivalRatio(double now, double start, double end) {
    // From 1000 to 5000, now 2000 gives 0.25, and now 5000 gives none.
    if (now >= end) return std::nullopt;
    const double span = end - start;
    // A span of zero or less would spoil the division, so it counts as 1; a now before the start
    // is clamped to 0.
    return span > 0 ? std::clamp((now - start) / span, 0.0, 1.0) : 1.0;
}

}  // namespace game
