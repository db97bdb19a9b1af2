/*
 * Gives ForgeGemInlay::open a function that builds a new gem panel for the given piece id at each
 * call.
 */
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneMediator.h"

#include "game/module/forge/view/ForgePanels.h"

namespace game {

void EquipGemstoneMediator::registerPanel() {
    ForgeGemInlay::open = [](const std::string& pieceId) {
        openForgePanel(engine::Mediator::create<EquipGemstoneMediator>(pieceId));
    };
}

}  // namespace game
