#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The saved map places; for now its titled frame.
class PosCollectMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "collect.collectTitle";

    PosCollectMediator() : TitledFrameMediator(TypeTexts::word(TITLE)) {}
};

}  // namespace game
