#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class WorldWarSkin;

// The cross-kingdom war panel, titled `worldWar.title`, without the gold
// button; opening asks the ranking, then the war list.
class WorldWarMediator : public PanelMediator {
public:
    WorldWarMediator();

    const std::shared_ptr<WorldWarSkin>& view() const { return _view; }
    void dipsose() override;

private:
    explicit WorldWarMediator(std::shared_ptr<WorldWarSkin> view);

    std::shared_ptr<WorldWarSkin> _view;
};

}  // namespace game
