/*
 * Binds the march detail reply number to its reader, so that the registry can hand such replies to
 * it.
 */
#include "game/module/watchTower/net/WatchTowerMessages.h"

#include "game/module/watchTower/net/WatchMarchDetail.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerWatchTowerMessages(MessageRegistry& registry) {
    registry.reader<WatchMarchDetailReceive>(Protocol::WATCH_MARCH_DETAIL);
}

}  // namespace game
