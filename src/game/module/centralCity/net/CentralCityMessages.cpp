#include "game/module/centralCity/net/CentralCityMessages.h"

#include "game/module/centralCity/net/CentralCity.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerCentralCityMessages(MessageRegistry& registry) {
    registry.writer<CentralCitySend>(Protocol::CentralCityChangeName);
    registry.reader<CentralCityReceice>(Protocol::CentralCityChangeName);
}

}  // namespace game
