#pragma once

#include <cstdint>

#include "game/customUI/mediator/PanelMediator.h"
#include "game/interfaces/IWatchTower.h"
#include "game/interfaces/IWatchTowerDetail.h"

namespace game {

// The panel of one incoming march, by its position in the watchtower
// store, titled "watchTower.watchTowerTitle". For now the titled panel
// frame that follows the march pushes and the detail reply: what it
// reveals of the march by watchtower level comes with the detail page.
class WatchTowerDetailMediator : public PanelMediator, public IWatchTower, public IWatchTowerDetail {
public:
    explicit WatchTowerDetailMediator(uint32_t position);

    uint32_t position() const { return _position; }
    // Nothing to redraw on the bare frame yet.
    void updateTime(const MapMarchDataReceiveVo&) override {}
    void updateWatchTower() override {}

    void dipsose() override;

protected:
    void initialize() override;

private:
    uint32_t _position;
};

}  // namespace game
