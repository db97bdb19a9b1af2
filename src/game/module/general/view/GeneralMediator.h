#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The player's generals. For now their titled frame.
class GeneralMediator : public TitledFrameMediator {
public:
    GeneralMediator() : TitledFrameMediator(TypeTexts::word("general.general")) {}
};

}  // namespace game
