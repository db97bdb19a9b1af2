#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The alliance hub. For now the common frame under the HUD button's word,
// whose back button closes it. Opened by a player without an alliance whose
// join award still waits, it first shows what joining one brings.
class AllianceMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "mainUi.mainButton.alliance";

    AllianceMediator() : TitledFrameMediator(TypeTexts::word(TITLE)) {}

protected:
    void initialize() override;
};

}  // namespace game
