/*
 * Adds two buttons to the base pop-up, both working on the march named by the map record's
 * i64ObjID. Recall sends its request and closes the pop-up. The troops button looks the march up
 * among the player's own, opens the army detail and then asks the server for the troops.
 */
#include "game/module/map/country/view/buildUI/MapGarrisonSelfRender.h"

#include "engine/display/RenderParams.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/view/buildUI/ArmyDetailSuspendRender.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

constexpr double PAD = 20;
constexpr double BUTTON_HEIGHT = 50;

}  // namespace

MapGarrisonSelfRender::MapGarrisonSelfRender() : MapBuildDataRender(540, 430) {}

MapGarrisonSelfRender::~MapGarrisonSelfRender() = default;

void MapGarrisonSelfRender::initRender() {
    MapBuildDataRender::initRender();
    const double half = (frameWidth() - 3 * PAD) / 2;
    // In a 540 by 430 frame y is 360; the buttons are 240 wide and start at 20 and 280.
    const double y = frameHeight() - BUTTON_HEIGHT - PAD;
    _recallBtn = addOperation("map.word11", half, [this] { onRecall(); });
    _recallBtn->setX(PAD);
    _recallBtn->setY(y);
    _troopsBtn = addOperation("map.word74", half, [this] { onTroops(); });
    _troopsBtn->setX(frameWidth() / 2 + PAD / 2);
    _troopsBtn->setY(y);
}

void MapGarrisonSelfRender::onRecall() {
    // Without a map record nothing is recalled, but the pop-up still closes.
    if (mMapVo()) CountryNetLogic::callBackMarch(mMapVo()->i64ObjID);
    close();
}

void MapGarrisonSelfRender::onTroops() {
    if (!mMapVo()) return;
    // The lookup is keyed by the id as text. If no march is found, the method ends with no detail
    // and no query.
    auto march = MarchOwnerData::getInstance().getVobyI64March(mMapVo()->i64ObjID.toString());
    if (!march) return;
    // The detail must be up before the query goes out, so that it is there to take the answer.
    try {
        // The detail takes only the troop answer of the march it names.
        Suspend::showRender<ArmyDetailSuspendRender>(engine::RenderParams{{"heroState", march->cWithHero},
                                                                          {"idMarch", march->i64MarchID},
                                                                          {"clickClose", false},
                                                                          {"backTouchable", true}});
    } catch (const std::exception& e) {
        rt::traceErrorf("garrison pop-up: troops not shown: {}", e.what());
        // Leaving here skips the query, since there is no detail to fill with its answer.
        return;
    }
    CountryNetLogic::queryMarchArmyData(march->i64MarchID);
}

}  // namespace game
