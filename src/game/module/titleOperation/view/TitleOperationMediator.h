#pragma once

#include <string>

#include "game/customUI/mediator/BareFrameMediator.h"

namespace game {

// The titles the king can give to a player. For now the bare full-screen
// panel frame, made for that player (id as decimal text).
class TitleOperationMediator : public BareFrameMediator {
public:
    explicit TitleOperationMediator(std::string playerId);

    const std::string& playerId() const { return _playerId; }

private:
    std::string _playerId;
};

}  // namespace game
