#include "game/module/warRoom/view/WarRoomMediator.h"

#include "engine/display/SkinBase.h"
#include "game/customUI/Skin/PanelBaseSkin.h"

namespace game {

WarRoomMediator::WarRoomMediator() : PanelMediator(engine::SkinBase::create<PanelBaseSkin>()) {}

}  // namespace game
