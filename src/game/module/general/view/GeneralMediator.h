#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class GeneralSkin;

// The player's generals, opened by the HUD's generals button.
class GeneralMediator : public PanelMediator {
public:
    GeneralMediator();

    const std::shared_ptr<GeneralSkin>& skin() const { return _skin; }
    void dipsose() override;

protected:
    void initialize() override;

private:
    explicit GeneralMediator(std::shared_ptr<GeneralSkin> skin);
    std::shared_ptr<GeneralSkin> _skin;
};

}  // namespace game
