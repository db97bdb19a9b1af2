/*
 * Steers the follow pop-up from three notices about own marches, with CountryData holding the
 * shared state: `followMarchId` names the march on show and `mReqFollowing` records that a new one
 * is wanted. The add notice can start a follow, the update notice redraws the pop-up, and all
 * three can close it. The pop-up is looked up by name each time and not held here, so a null
 * lookup simply means that there is nothing to close, redraw or lift for.
 */
#include "game/module/map/country/logic/CountryRenderLogic.h"

#include <algorithm>

#include "game/customUI/suspend/Suspend.h"
#include "game/data/CountryData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/module/map/country/logic/CountryMarchLogic.h"
#include "game/module/map/country/view/buildUI/MapMarchingRender.h"

namespace game {

namespace {

constexpr uint32_t GOING = 1;
constexpr uint32_t RALLY = 7, HERO_ESCAPE = 8;

std::shared_ptr<Suspend> followPopUp() {
    return Suspend::getSuspendById(MapMarchingRender::NAME);
}

void closeIfFollowed(const std::string& id) {
    auto popUp = followPopUp();
    if (popUp && CountryData::getInstance().followMarchId == id) popUp->dispose();
}

}  // namespace

CountryRenderLogic& CountryRenderLogic::getInstance() {
    static CountryRenderLogic instance;
    return instance;
}

double CountryRenderLogic::followLift(double viewHeight) {
    auto popUp = followPopUp();
    auto* view = popUp ? dynamic_cast<const rt::DisplayObject*>(popUp->itemRender().get()) : nullptr;
    if (!view || !view->stage() || viewHeight <= 0) return 0;
    // With a view 800 high and the pop-up's top at 420, the lift is 400 + 40 - 420 = 20; with the
    // top at 500 the sum is -60 and the lift stays 0.
    const double top = view->localToGlobal({0, 0}).y;
    return std::max(0.0, viewHeight / 2 + FOLLOW_CLEARANCE - top);
}

void CountryRenderLogic::setup() {
    _registration = InterFaceRegistration(this);
}

void CountryRenderLogic::dispose() {
    _registration.reset();
}

void CountryRenderLogic::addOwnerMarch(const MapMarchDataReceiveVo& march) {
    const std::string id = march.i64MarchID.toString();
    if (march.cMarchState != GOING) {
        closeIfFollowed(id);
        return;
    }
    // These two types return before the request is looked at, so a pending follow request stays
    // open for the next own march.
    if (march.sMarchType == RALLY || march.sMarchType == HERO_ESCAPE) return;
    CountryData& country = CountryData::getInstance();
    if (!country.mReqFollowing) return;
    // The request is used up by the first march that meets it; left set, each later own march
    // reported going would take the follow over.
    country.mReqFollowing = false;
    CountryMarchLogic::getInstance().followMarchByID64(id);
}

void CountryRenderLogic::updateOwnerMarch(const MapMarchDataReceiveVo& march) {
    const std::string id = march.i64MarchID.toString();
    if (march.cMarchState != GOING) {
        closeIfFollowed(id);
        return;
    }
    // Only the followed march is shown: another own march's update would
    // show a march the camera does not follow.
    auto popUp = followPopUp();
    if (!popUp || CountryData::getInstance().followMarchId != id) return;
    auto render = std::dynamic_pointer_cast<MapMarchingRender>(popUp->itemRender());
    if (!render) return;
    // The pop-up keeps the stored record, which the view layers read too.
    auto stored = MarchOwnerData::getInstance().getVobyI64March(id);
    if (!stored) stored = MarchInfoData::getInstance().getVobyI64March(id);
    // A march found in neither store is copied, because the pop-up takes shared ownership and the
    // notice is only a reference.
    render->showMarch(stored ? stored : std::make_shared<MapMarchDataReceiveVo>(march));
}

void CountryRenderLogic::disappareOwnerMarch(const MapMarchDisappareReceiveVo& removal) {
    closeIfFollowed(removal.i64MarchID.toString());
}

}  // namespace game
