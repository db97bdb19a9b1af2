#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class WorldListSkin;

// The kingdom list panel, titled `map.worldMap.worldMap`, without the gold button.
class WorldListMediator : public PanelMediator {
public:
    WorldListMediator();

    const std::shared_ptr<WorldListSkin>& view() const { return _view; }
    void dipsose() override;

private:
    explicit WorldListMediator(std::shared_ptr<WorldListSkin> view);

    std::shared_ptr<WorldListSkin> _view;
};

}  // namespace game
