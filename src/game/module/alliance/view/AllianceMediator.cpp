/*
 * Opens the alliance panel with its skin, name and title, and shows the join benefits to a player
 * who has no alliance while the award is not yet in effect.
 */
#include "game/module/alliance/view/AllianceMediator.h"

#include "game/data/CityData.h"
#include "game/data/datas/MarkInfoLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/PlayerVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceJoinAward.h"
#include "game/module/alliance/view/AllianceSkin.h"

namespace game {

AllianceMediator::AllianceMediator() : AllianceMediator(engine::SkinBase::create<AllianceSkin>()) {}

// The base takes a copy of the pointer before the member moves from it, so both hold the same
// skin.
AllianceMediator::AllianceMediator(std::shared_ptr<AllianceSkin> skin)
    : PanelMediator(skin), _skin(std::move(skin)) {}

void AllianceMediator::initialize() {
    PanelMediator::initialize();
    if (auto shown = view()) shown->setName(className());
    if (_skin) _skin->setTitle(TypeTexts::dbName(TITLE));
    // Without a player record this is false, so no benefits are shown.
    const bool alone = CityData::player && CityData::player->allianceId == 0;
    if (alone && !MarkInfoLogic::getStance().isEffective())
        InterFaceManager::getInstance().update(&IAllianceJoinAward::showJoinBenefits);
}

void AllianceMediator::dipsose() {
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
