#pragma once

#include "game/customUI/mediator/TitledPanelMediator.h"

namespace game {

// The VIP window; for now its titled frame.
class VIPMediator : public TitledPanelMediator {
public:
    static constexpr const char* TITLE = "vip.title";

    VIPMediator() : TitledPanelMediator(TITLE) {}
};

}  // namespace game
