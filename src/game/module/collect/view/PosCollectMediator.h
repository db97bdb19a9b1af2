#pragma once

#include "game/customUI/mediator/TitledPanelMediator.h"

namespace game {

// The saved map places; for now its titled frame.
class PosCollectMediator : public TitledPanelMediator {
public:
    static constexpr const char* TITLE = "collect.collectTitle";

    PosCollectMediator() : TitledPanelMediator(TITLE) {}
};

}  // namespace game
