#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The rankings. For now its titled frame.
class RankMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "more.rankTitle";

    RankMediator() : TitledFrameMediator(TypeTexts::word(TITLE)) {}
};

}  // namespace game
