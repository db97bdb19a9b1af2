#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The "more" menu. For now its titled frame.
class MoreMediator : public TitledFrameMediator {
public:
    MoreMediator() : TitledFrameMediator(TypeTexts::word("more.moreTitle")) {}
};

}  // namespace game
