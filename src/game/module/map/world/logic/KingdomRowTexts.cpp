/*
 * Builds the alliance and king lines from a kingdom's record and carries out the switch to that
 * kingdom, handing the change itself to WorldLogic.
 */
#include "game/module/map/world/logic/KingdomRowTexts.h"

#include "engine/core/Pools.h"
#include "game/common/ViewManager.h"
#include "game/data/CountryData.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/world/logic/WorldLogic.h"
#include "game/net/core/LanguageText.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

std::string KingdomRowTexts::alliance(const ServerListVo& kingdom) {
    return languageText("map.worldMap.governAlliance") +
           (kingdom.szAlliance.empty() ? languageText("no") : kingdom.szAlliance);
}

// Initials "ABC" and name "Leo" give the translated prefix followed by "[ABC]Leo"; with no name
// the initials are left out too.
std::string KingdomRowTexts::king(const ServerListVo& kingdom) {
    return languageText("map.worldMap.governName") +
           (kingdom.szKingName.empty() ? languageText("no")
                                       : "[" + kingdom.szInitials + "]" + kingdom.szKingName);
}

void KingdomRowTexts::enter(const ServerListVo& kingdom) {
    WorldLogic::changeToOtherWorld(kingdom.nServerGroup, kingdom.szLoginIP, kingdom.nLoginPort);
    if (auto bus = engine::Pools::eventDispatcher) {
        // changeToOtherWorld returns early for the kingdom already on view, so the camera must be
        // sent from here as well. On a real switch the event goes out twice, with the same point.
        bus->dispatchEventWith(CountryMarchEvent::GOTO_ISO_POS, false, CountryData::HOLYPOINT);
        bus->dispatchEventWith(ViewManager::REMOVE_ALL_PANEL);
    }
}

}  // namespace game
