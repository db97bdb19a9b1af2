#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The alliance hub. For now the common frame under the HUD button's word,
// whose back button closes it.
class AllianceMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "mainUi.mainButton.alliance";

    AllianceMediator() : TitledFrameMediator(TypeTexts::word(TITLE)) {}
};

}  // namespace game
