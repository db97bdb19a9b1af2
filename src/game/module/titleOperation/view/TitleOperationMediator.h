#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class TitleOperationSkin;

// The titles the king can give to a player, made for that player (the city
// owner's id as decimal text; its low 32 bits are the id the requests carry).
class TitleOperationMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "designation.designationTitle";

    explicit TitleOperationMediator(std::string playerId);

    const std::string& playerId() const { return _playerId; }
    std::shared_ptr<TitleOperationSkin> skin() const;

private:
    std::string _playerId;
};

}  // namespace game
