#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The VIP window; for now its titled frame.
class VIPMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "vip.title";

    VIPMediator() : TitledFrameMediator(TypeTexts::word(TITLE)) {}
};

}  // namespace game
