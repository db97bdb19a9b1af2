/*
 * Keeps the panel's title and the page's content on one type: setType checks the index, stores it,
 * sets the title and then hands the same index to the page inside the skin. Until then the title
 * is that of type 0, matching the initial _type.
 */
#include "game/module/centralCity/view/CentralDeatilFightMediator.h"

#include <array>

#include "engine/display/SkinBase.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/centralCity/view/CentralDeatilFightPage.h"
#include "game/module/centralCity/view/CentralDeatilFightSkin.h"

namespace game {

namespace {

// Indexed by type, so the order must match kTypes in the page.
constexpr std::array<const char*, 6> TITLES = {"CentralCitySkin.fight", "CentralCitySkin.food",
                                               "CentralCitySkin.cion",  "CentralCitySkin.wood",
                                               "CentralCitySkin.stone", "CentralCitySkin.mine"};

}  // namespace

CentralDeatilFightMediator::CentralDeatilFightMediator()
    : CentralDeatilFightMediator(engine::SkinBase::create<CentralDeatilFightSkin>()) {}

CentralDeatilFightMediator::CentralDeatilFightMediator(std::shared_ptr<CentralDeatilFightSkin> view)
    : PanelMediator(view), _fightView(std::move(view)) {
    if (_panel) _panel->setTitle(TypeTexts::word(TITLES[0]));
}

void CentralDeatilFightMediator::setType(uint32_t kind) {
    // An index of 6 or more changes nothing; the earlier title and type stay.
    if (kind >= TITLES.size()) return;
    _type = kind;
    if (_panel) _panel->setTitle(TypeTexts::word(TITLES[kind]));
    if (_fightView && _fightView->cdfp()) _fightView->cdfp()->setType(kind);
}

void CentralDeatilFightMediator::dipsose() {
    _fightView.reset();
    PanelMediator::dipsose();
}

}  // namespace game
