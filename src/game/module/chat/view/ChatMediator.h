#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

// The chat window's controller: the frame's back button closes it.
class ChatMediator : public TitledFrameMediator {
public:
    ChatMediator();
};

}  // namespace game
