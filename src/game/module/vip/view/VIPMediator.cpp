/*
 * Creates the VIP skin and keeps it typed beside the base's view.
 */
#include "game/module/vip/view/VIPMediator.h"

namespace game {

VIPMediator::VIPMediator() : VIPMediator(engine::SkinBase::create<VIPSkin>()) {}

VIPMediator::VIPMediator(std::shared_ptr<VIPSkin> skin) : PanelMediator(skin), _skin(std::move(skin)) {}

}  // namespace game
