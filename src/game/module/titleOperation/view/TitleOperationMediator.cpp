#include "game/module/titleOperation/view/TitleOperationMediator.h"

#include <utility>

namespace game {

TitleOperationMediator::TitleOperationMediator(std::string playerId) : _playerId(std::move(playerId)) {}

}  // namespace game
