#include "game/module/centralCity/view/CentralDeatilFightMediator.h"

#include <array>

#include "engine/display/SkinBase.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/data/type/TypeTexts.h"

namespace game {

namespace {

constexpr std::array<const char*, 6> TITLES = {"CentralCitySkin.fight", "CentralCitySkin.food",
                                               "CentralCitySkin.cion",  "CentralCitySkin.wood",
                                               "CentralCitySkin.stone", "CentralCitySkin.mine"};

}  // namespace

CentralDeatilFightMediator::CentralDeatilFightMediator()
    : PanelMediator(engine::SkinBase::create<PanelBaseSkin>()) {}

void CentralDeatilFightMediator::setType(uint32_t kind) {
    if (kind >= TITLES.size()) return;
    _type = kind;
    if (_panel) _panel->setTitle(TypeTexts::word(TITLES[kind]));
}

}  // namespace game
