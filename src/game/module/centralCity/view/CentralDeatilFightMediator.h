#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class CentralDeatilFightSkin;

// The detail panel of one city overview tile (0 army, 1 food, 2 coins,
// 3 wood, 4 stone, 5 mineral), titled by its type. The first `type` builds
// the content; a later one changes only the title.
class CentralDeatilFightMediator : public PanelMediator {
public:
    CentralDeatilFightMediator();
    explicit CentralDeatilFightMediator(std::shared_ptr<CentralDeatilFightSkin> view);

    void setType(uint32_t kind);
    uint32_t type() const { return _type; }
    const std::shared_ptr<CentralDeatilFightSkin>& fightView() const { return _fightView; }

    void dipsose() override;

private:
    uint32_t _type = 0;
    std::shared_ptr<CentralDeatilFightSkin> _fightView;
};

}  // namespace game
