#include "game/data/CityData.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IResource.h"

namespace game {

const CityDataCopyVo* CityData::getCityDataCopyForId(uint32_t cityId) {
    for (const auto& city : cityDataCopy)
        if (city.cityId == cityId) return &city;
    return nullptr;
}

void CityData::setResource(uint32_t type, uint32_t value, uint32_t /*time*/) {
    if (player) {
        switch (type) {
            case 998:
                player->cash = value;
                break;
            case 102:
                player->coins = value;
                break;
            case 103:
                player->stone = value;
                break;
            case 104:
                player->wood = value;
                break;
            case 105:
                player->food = value;
                break;
            case 106:
                player->mineral = value;
                break;
            case 107:
                player->firstLoyalBo = true;
                player->allianceLoyalty = value;
                break;
            default:
                break;
        }
    }
    InterFaceManager::getInstance().update(&IResource::updateResource);
}

void CityData::resetForTests() {
    player.reset();
    cityDataCopy.clear();
    cityDataFull.reset();
}

}  // namespace game
