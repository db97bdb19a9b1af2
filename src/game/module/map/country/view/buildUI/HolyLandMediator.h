#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class HolyLandSkin;

// The holy land's titles panel, titled `map.word48`: the king's title with
// its holder on top, every other title with its holder below.
class HolyLandMediator : public PanelMediator {
public:
    HolyLandMediator();

    const std::shared_ptr<HolyLandSkin>& view() const { return _view; }
    void dipsose() override;

private:
    explicit HolyLandMediator(std::shared_ptr<HolyLandSkin> view);

    std::shared_ptr<HolyLandSkin> _view;
};

}  // namespace game
