#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class WorldWarRankSkin;

// The war ranking panel, titled `worldWar.point`; opening asks the ranking afresh.
class WorldWarRankMediator : public PanelMediator {
public:
    WorldWarRankMediator();

    const std::shared_ptr<WorldWarRankSkin>& view() const { return _view; }
    void dipsose() override;

private:
    explicit WorldWarRankMediator(std::shared_ptr<WorldWarRankSkin> view);

    std::shared_ptr<WorldWarRankSkin> _view;
};

}  // namespace game
