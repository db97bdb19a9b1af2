#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/Mediator.h"
#include "game/common/ViewManager.h"

namespace game {

class PanelBaseSkin;

// The gem inlay and hero equipment panels, which the hero's equipment
// screens own; the forge closes them by their class names.
inline constexpr const char* GEM_INLAY_PANEL = "game::EquipGemstoneMediator";
inline constexpr const char* HERO_EQUIP_PANEL = "game::HeroEquipMediator";

// Opens the gem inlay panel of a piece (its id text); the hero's equipment
// screens set it when they register. Unset, nothing opens.
class ForgeGemInlay {
public:
    static inline std::function<void(const std::string& pieceId)> open;
    static void resetForTests() { open = {}; }
};

// Opens a forge panel through the panel switchboard ("add_panel").
template <typename Panel>
void openForgePanel(const std::shared_ptr<Panel>& panel) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

// Shows a help page (`HelpInfomationType`) in the text dialog.
void showForgeHelp(uint32_t page);
// The catalogue panels' ground over the whole content area, the column centred.
void layCatalogueGround(PanelBaseSkin& skin);

}  // namespace game
