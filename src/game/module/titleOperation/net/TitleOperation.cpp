#include "game/module/titleOperation/net/TitleOperation.h"

#include "game/net/core/Protocol.h"

namespace game {

TitleOperationSendVo::TitleOperationSendVo() : ActionSendVo(Protocol::TITLE_OPERATION) {}

TitleOperationReceive::TitleOperationReceive() = default;

}  // namespace game
