#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The own alliance's applicants and sent invitations; for now its titled
// frame, which the main page's applicants button opens.
class AllianceRequestMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "alliance.hasJoinAlliance.applier";

    AllianceRequestMediator() : TitledFrameMediator(TypeTexts::word(TITLE)) {}
};

}  // namespace game
