#pragma once

#include <cstdint>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

// The detail panel of one city overview tile, titled by its kind (0 army,
// 1 food, 2 coins, 3 wood, 4 stone, 5 ore). For now the titled panel frame:
// the figures of each kind come with the rest of the city hall's pages.
class CentralDeatilFightMediator : public PanelMediator {
public:
    CentralDeatilFightMediator();

    void setType(uint32_t kind);
    uint32_t type() const { return _type; }

private:
    uint32_t _type = 0;
};

}  // namespace game
