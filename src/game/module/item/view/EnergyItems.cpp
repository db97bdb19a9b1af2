/*
 * Opens the item-use panel for energy goods, reads the player's energy and asks whether to open
 * that panel when energy is short. The functions keep no state of their own: the panel travels
 * over the shared event bus, and the energy comes from the current player record.
 */
#include "game/module/item/view/EnergyItems.h"

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "game/common/ViewManager.h"
#include "game/core/UiLogic.h"
#include "game/data/CityData.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/type/ItemSortType.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/LanguageText.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

void EnergyItems::open() {
    auto panel = engine::Mediator::create<UseItemMediator>(ItemSortType::ITEMTYPE_SORT_SPESIAL_ADD_ENERGY);
    // Without a bus the new panel is simply dropped. The cast gives the event the base pointer
    // type, whatever the concrete panel is.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

uint32_t EnergyItems::currentEnergy() {
    return CityData::player ? CityData::player->userAtts.get(UserAttrInfoType::USER_ATTR_TYPE_CUR_ENERGY) : 0;
}

void EnergyItems::energyWarn(const std::string& textKey) {
    using engine::JAlert;
    // The button flags are combined with a bitwise or, so an OK flag of 0 would add no button to
    // the question.
    if (JAlert::OK == 0) return;
    JAlert::show(languageText("chooseMilitary.tips3"), languageText(textKey), JAlert::OK | JAlert::CANNEL, {},
                 [](const engine::JAlertCloseEvent& e) {
                     if (e.btnType() != JAlert::OK) return;
                     open();
                     UiLogic::closeAlertUI();
                 });
}

}  // namespace game
