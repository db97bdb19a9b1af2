#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace rt {
class DelayedCall;
}

namespace game {

class WatchTowerDetailSkin;

// The panel of one incoming march, by its position in the watchtower
// store, titled "watchTower.watchTowerTitle". A march no longer stored when
// the panel opens has nothing to show: the panel closes itself.
class WatchTowerDetailMediator : public PanelMediator {
public:
    explicit WatchTowerDetailMediator(uint32_t position);

    uint32_t position() const { return _position; }
    const std::shared_ptr<WatchTowerDetailSkin>& detailView() const { return _detailView; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    WatchTowerDetailMediator(uint32_t position, std::shared_ptr<WatchTowerDetailSkin> view);

    uint32_t _position;
    std::shared_ptr<WatchTowerDetailSkin> _detailView;
    std::shared_ptr<rt::DelayedCall> _closeCall;
};

}  // namespace game
