#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"
#include "game/module/increment/view/IncrementSkin.h"

namespace game {

// The buffs window: the running item effects and every kind of buff, each
// kind opening the items that give it. The HUD's buff button opens it.
class IncrementMediator : public PanelMediator {
public:
    IncrementMediator();

    const std::shared_ptr<IncrementSkin>& skinView() const { return _skin; }

private:
    explicit IncrementMediator(std::shared_ptr<IncrementSkin> skin);

    std::shared_ptr<IncrementSkin> _skin;
};

}  // namespace game
