#include "game/module/centralCity/net/CentralCityMessages.h"

#include "engine/display/JAlert.h"
#include "game/module/centralCity/net/CentralCity.h"
#include "game/module/centralCity/view/CentralCityUpLevAlertRender.h"
#include "game/module/city/logic/CityNetLogic.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerCentralCityMessages(MessageRegistry& registry) {
    registry.writer<CentralCitySend>(Protocol::CentralCityChangeName);
    registry.reader<CentralCityReceice>(Protocol::CentralCityChangeName);
    // The city's building updates show the city hall's level-up award in its dialog.
    CityNetLogic::cityHallAwardDialog = [] { engine::JAlert::showRender<CentralCityUpLevAlertRender>(); };
}

}  // namespace game
