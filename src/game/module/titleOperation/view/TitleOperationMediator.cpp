#include "game/module/titleOperation/view/TitleOperationMediator.h"

#include <utility>

namespace game {

TitleOperationMediator::TitleOperationMediator(std::string playerId)
    : engine::Mediator(engine::SkinBase::create<engine::SkinBase>("spr_MainBase")),
      _playerId(std::move(playerId)) {}

}  // namespace game
