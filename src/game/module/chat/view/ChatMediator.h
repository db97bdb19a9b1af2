#pragma once

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

// The chat window's controller: the frame's back button closes it.
class ChatMediator : public PanelMediator {
public:
    ChatMediator();
};

}  // namespace game
