#pragma once

#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class GoldMineSkin;

// The gold mine's building panel: the shared building panel over
// `GoldMineSkin`, with nothing of its own beyond the view.
class GoldMineMediator : public BuildingMediator {
public:
    GoldMineMediator();

    const std::shared_ptr<GoldMineSkin>& goldMineView() const { return _goldMineView; }

    // Puts the panel among the panels a tapped city slot opens.
    static void registerPanel();

    void dipsose() override;

private:
    explicit GoldMineMediator(std::shared_ptr<GoldMineSkin> view);

    std::shared_ptr<GoldMineSkin> _goldMineView;
};

}  // namespace game
