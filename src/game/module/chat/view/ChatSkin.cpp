#include "game/module/chat/view/ChatSkin.h"

#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"

namespace game {

uint32_t ChatSkin::shownTab() {
    const bool inAlliance = CityData::player && CityData::player->allianceId > 0;
    return TEMP_INDEX == ALLIANCE && inAlliance ? ALLIANCE : WORLD;
}

void ChatSkin::initialize() {
    PanelBaseSkin::initialize();
    TEMP_INDEX = shownTab();
    setTitle(TypeTexts::word(TEMP_INDEX == ALLIANCE ? "chat.alliance" : "chat.world"));
}

}  // namespace game
