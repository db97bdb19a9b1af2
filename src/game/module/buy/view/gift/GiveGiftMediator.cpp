#include "game/module/buy/view/gift/GiveGiftMediator.h"

#include "game/module/buy/view/gift/GiveGiftSkin.h"

namespace game {

GiveGiftMediator::GiveGiftMediator(uint32_t userId)
    : TitledFrameMediator(std::nullopt, engine::SkinBase::create<GiveGiftSkin>(userId)), _userId(userId) {}

}  // namespace game
