/*
 * Builds an ally's city pop-up on top of the shared owner frame, adding help, profile and
 * reinforce buttons. Help runs in two steps: onHelp checks for an own market, stores a trade march
 * and sends the market query, and updateMarketExist later stores the march again and opens the aid
 * panel. The march travels through CountryData's mMarch, which other map actions also write.
 * Reinforcing needs the detail answer, since the dialog is given the embassy sizes from it.
 */
#include "game/module/map/country/view/buildUI/MapBuildAllianceRender.h"

#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CountryData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapBuildData.h"
#include "game/module/map/country/view/buildUI/MapReinforceAlertRender.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

constexpr double PAD = 20;
constexpr double BUTTON_HEIGHT = 50;
constexpr double ROW_GAP = 10;
constexpr double WIDE = 300;

}  // namespace

MapBuildAllianceRender::MapBuildAllianceRender() : MapBuildDataRender(540, 510) {
    // Replaces the id set by the base constructor. The base passes suspendId() on when it opens
    // the bookmark dialog or switches outside touches, so it has to name this pop-up.
    _suspendId = ID;
}

void MapBuildAllianceRender::initRender() {
    MapBuildDataRender::initRender();
    // Two buttons share the row with three paddings: (540 - 60) / 2 = 240 each.
    const double half = (frameWidth() - 3 * PAD) / 2;
    _helpBtn = addOperation("map.word50", WIDE, [this] { onHelp(); });
    _profileBtn = std::make_shared<GreenButton>(TypeTexts::word("map.word51"), half, BUTTON_HEIGHT);
    addChild(_profileBtn);
    wire(_profileBtn, [this] { onProfile(); });
    _reinforceBtn = addOperation("map.word52", half, [this] { onReinforce(); });
    _registration = InterFaceRegistration(this);
    doLayout();
}

void MapBuildAllianceRender::doLayout() {
    MapBuildDataRender::doLayout();
    // The base initRender already calls this override before the buttons exist. The reinforce
    // button is made last, so once it is set the other two are as well.
    if (!_reinforceBtn) return;
    const double row = frameHeight() - BUTTON_HEIGHT - PAD;
    _profileBtn->setX(PAD);
    _profileBtn->setY(row);
    // At a width of 540 this is 270 + 10 = 280; the button ends at 520 and leaves the same 20
    // margin as on the left.
    _reinforceBtn->setX(frameWidth() / 2 + PAD / 2);
    _reinforceBtn->setY(row);
    _helpBtn->setX((frameWidth() - _helpBtn->width()) / 2);
    _helpBtn->setY(row - BUTTON_HEIGHT - ROW_GAP);
}

void MapBuildAllianceRender::onCollect() {
    openCollect(COLLECT_FRIEND, true);
}

void MapBuildAllianceRender::onRespondHandler(const std::shared_ptr<MapBuildDataReceiveVo>& detail) {
    MapBuildDataRender::onRespondHandler(detail);
    // The base stores an answer only if it belongs to this city, so finding the same pointer in
    // mVo() means it was accepted. An embassy size of 0 disables reinforcing.
    if (detail && mVo() == detail) _reinforceBtn->setEnabled(detail->nEmbassySize > 0);
}

// Callers must have checked mMapVo(), which is read here without a test.
void MapBuildAllianceRender::storeTradeMarch() const {
    auto march = std::make_shared<MarchWithVo>();
    march->marchType = MapMarchType::MARCH_TYPE_TRADE;
    march->pos = {double(mMapVo()->sPosX), double(mMapVo()->sPosY)};
    CountryData::getInstance().mMarch = march;
}

void MapBuildAllianceRender::onHelp() {
    if (!mMapVo()) return;
    if (!CityLogic::isHaveBuild(BuildType::MARCKET)) {
        if (engine::JAlert::OK != 0)
            engine::JAlert::show(TypeTexts::word("alert.title.hint"),
                                 TypeTexts::word("map.word53") + BuildType::getName(BuildType::MARCKET),
                                 engine::JAlert::OK);
        return;
    }
    storeTradeMarch();
    CountryNetLogic::queryMacket(CountryData::getInstance().mMarch->pos);
}

void MapBuildAllianceRender::updateMarketExist() {
    if (!mMapVo()) return;
    // Written afresh because mMarch is shared, and another action such as MapBuildActions::occupy
    // may have replaced it since the query was sent.
    storeTradeMarch();
    // The resource aid panel reads the pending march.
    MapPopupDialogs::openResourceAid();
    close();
}

void MapBuildAllianceRender::onProfile() {
    openProfile();
}

void MapBuildAllianceRender::onReinforce() {
    // Until the detail answer has arrived a tap opens no dialog and only closes the pop-up.
    if (mMapVo() && mVo()) {
        try {
            engine::JAlert::showRender<MapReinforceAlertRender>(
                engine::RenderParams{{"id64", mMapVo()->i64MapDataID.toString()},
                                     {"embassy", mVo()->nEmbassySize},
                                     {"reachEmbassy", mVo()->nReachEmbassySize}});
        } catch (const std::exception& e) {
            rt::traceErrorf("city pop-up: reinforce dialog not shown: {}", e.what());
        }
    }
    close();
}

void MapBuildAllianceRender::dispose() {
    if (isDisposed()) return;
    // Ends the registration before the base is torn down, so that no market answer is delivered to
    // a disposed pop-up.
    _registration.reset();
    MapBuildDataRender::dispose();
}

}  // namespace game
