/*
 * Builds the gem inlay panel on a skin created from spr_MainBase.
 */
#include "game/module/forge/view/EquipGemstoneMediator.h"

namespace game {

EquipGemstoneMediator::EquipGemstoneMediator()
    : engine::Mediator(engine::SkinBase::create<engine::SkinBase>("spr_MainBase")) {}

}  // namespace game
