/*
 * Connects six city messages to the classes that write their requests and read their replies, by
 * entering both under the same protocol number in the registry it is given.
 */
#include "game/module/city/net/CityMessages.h"

#include "game/module/city/net/ChestCDInfo.h"
#include "game/module/city/net/CityBuildInfo.h"
#include "game/module/city/net/GameTips.h"
#include "game/module/city/net/Liveness.h"
#include "game/module/city/net/ResourceCollect.h"
#include "game/module/city/net/TimeQueue.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

// Writers and readers are separate entries, so a message that goes both ways needs a line in each
// half. The pair must use the same Protocol constant, or replies would reach a reader that expects
// another layout.
void registerCityMessages(MessageRegistry& registry) {
    registry.writer<LivenessSend>(Protocol::LIVENESS);
    registry.writer<CityBuildInfoSend>(Protocol::CITY_BUILD_INFO);
    registry.writer<TimeQueueSend>(Protocol::TIME_QUEUE);
    registry.writer<GameTipsSend>(Protocol::GAME_TIPS);
    registry.writer<ChestCDInfoSend>(Protocol::CD_CHEST);
    registry.writer<ResourceCollectSend>(Protocol::RESOURCE_COLLECT);
    registry.reader<LivenessReceive>(Protocol::LIVENESS);
    registry.reader<CityBuildInfoReceive>(Protocol::CITY_BUILD_INFO);
    registry.reader<TimeQueueReceive>(Protocol::TIME_QUEUE);
    registry.reader<GameTipsReceive>(Protocol::GAME_TIPS);
    registry.reader<ChestCDInfoReceive>(Protocol::CD_CHEST);
    registry.reader<ResourceCollectReceive>(Protocol::RESOURCE_COLLECT);
}

}  // namespace game
