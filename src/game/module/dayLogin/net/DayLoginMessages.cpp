#include "game/module/dayLogin/net/DayLoginMessages.h"

#include "game/module/dayLogin/net/DayLogin.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerDayLoginMessages(MessageRegistry& registry) {
    registry.writer<DayLoginSend>(Protocol::DAY_LOGIN);
    registry.reader<DayLoginReceive>(Protocol::DAY_LOGIN);
}

}  // namespace game
