#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The task window. For now its titled frame.
class TaskMediator : public TitledFrameMediator {
public:
    TaskMediator() : TitledFrameMediator(TypeTexts::dbName("buildCommonname025")) {}
};

}  // namespace game
