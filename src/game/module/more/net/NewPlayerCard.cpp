#include "game/module/more/net/NewPlayerCard.h"

#include "game/net/core/Protocol.h"

namespace game {

NewPlayerCardSendVo::NewPlayerCardSendVo() : ActionSendVo(Protocol::NEW_PLAYER_CARD) {}

NewPlayerCardReceive::NewPlayerCardReceive() = default;

}  // namespace game
