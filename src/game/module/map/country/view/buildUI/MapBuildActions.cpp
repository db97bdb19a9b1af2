/*
 * Starts the moves a player can make against a city on the map: scouting, rallying and attacking,
 * with the checks and dialogs that come before each. A caller passes its action through
 * shieldFirst, which runs it at once or after a Yes; attack may ask once more and then ends in
 * occupy. The functions keep no state of their own: occupy leaves its result in CountryData's
 * mMarch, and each dialog callback holds its own copy of the target.
 */
#include "game/module/map/country/view/buildUI/MapBuildActions.h"

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/Mediator.h"
#include "game/common/ViewManager.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/StationData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/map/country/view/buildUI/MapRallyAlertRender.h"
#include "game/module/map/country/view/buildUI/MapScoutAlertRender.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

using engine::JAlert;

void hintDialog(const char* key) {
    JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word(key), JAlert::OK);
}

// Needs a non-null target, which both callers check first. A std::exception thrown while the
// dialog is built is logged and goes no further, so the tap handler carries on.
template <typename Render>
void openDialog(const std::shared_ptr<MapBuildReceiveVo>& target) {
    try {
        JAlert::showRender<Render>(target->i64MapDataID.toString());
    } catch (const std::exception& e) {
        rt::traceErrorf("city pop-up: dialog not shown: {}", e.what());
    }
}

}  // namespace

void MapBuildActions::shieldFirst(std::function<void()> go) {
    // Both conditions must hold to skip the question: no peace time running and a station state of
    // 0.
    if (!IncrementData::getInstance().isInPeace() && StationData::state == 0) {
        go();
        return;
    }
    JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("tempWord383"),
                 JAlert::YES | JAlert::NO, {}, [go = std::move(go)](const engine::JAlertCloseEvent& e) {
                     if (e.btnType() == JAlert::YES) go();
                 });
}

void MapBuildActions::scout(const std::shared_ptr<MapBuildReceiveVo>& target) {
    if (target) openDialog<MapScoutAlertRender>(target);
}

void MapBuildActions::rally(const std::shared_ptr<MapBuildReceiveVo>& target) {
    if (!target) return;
    const uint32_t mine = CityData::player ? CityData::player->allianceId : 0;
    // Tested before the alliance comparison: a player without alliance has 0 here, which would
    // otherwise equal the 0 of a target without one and show the wrong hint.
    if (mine == 0)
        hintDialog("map.word67");
    else if (target->nParam5 == mine || target->sLev < RALLY_LEVEL)
        hintDialog("map.word68");
    else
        openDialog<MapRallyAlertRender>(target);
}

uint32_t MapBuildActions::cityHallLevel() {
    const BuildDataVo* hall = CityLogic::getBuildData(BuildType::FORTRESS);
    if (!hall) return 0;
    // A level 10 hall with a non-zero status counts as 9, with status 0 as 10. The level > 0 test
    // keeps a hall at level 0 from going below zero.
    return hall->status != 0 && hall->level > 0 ? hall->level - 1 : hall->level;
}

void MapBuildActions::occupy(const std::shared_ptr<MapBuildReceiveVo>& target) {
    if (!target) return;
    auto march = std::make_shared<MarchWithVo>();
    march->marchType = MapMarchType::MARCH_TYPE_OCCUPY;
    march->pos = {double(target->sPosX), double(target->sPosY)};
    // Stored before the event goes out, because the event carries only the mediator and not the
    // target.
    CountryData::getInstance().mMarch = march;
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(
            ViewManager::ADD_PANEL, false,
            std::static_pointer_cast<engine::Mediator>(engine::Mediator::create<ChooseArmyOutMediator>()));
}

void MapBuildActions::attack(const std::shared_ptr<MapBuildReceiveVo>& target) {
    auto go = [target] { occupy(target); };
    // Against a hall of 20, a level 15 target gives 20 > 20, which is false, so the warning shows;
    // level 16 gives 21 and goes straight on. The sum is widened to 64 bits so that it cannot
    // wrap. A hall level of 0 never warns, and a null target falls through to occupy, which
    // ignores it.
    if (!target || uint64_t(target->sLev) + ATTACK_WARN_GAP > cityHallLevel()) {
        go();
        return;
    }
    std::shared_ptr<JAlert> alert =
        JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("tempWord382"),
                     JAlert::OK | JAlert::CANNEL, {}, [go](const engine::JAlertCloseEvent& e) {
                         if (e.btnType() == JAlert::OK) go();
                     });
    if (alert) alert->replaceBtnLabel(JAlert::OK, TypeTexts::word("map.goon"));
}

}  // namespace game
