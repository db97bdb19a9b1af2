#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

// The chat panel's controller: the panel's close button closes it.
class ChatMediator : public TitledFrameMediator {
public:
    ChatMediator();

protected:
    void initialize() override;
};

}  // namespace game
