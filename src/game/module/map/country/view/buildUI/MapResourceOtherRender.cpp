/*
 * Shows a point held by someone else and counts down what is left there between server replies. A
 * reply starts _count in onRespondHandler, and onTimeUpHandler then advances it and rewrites the
 * amount. The button handlers pass the map object on to profile, scout or attack code and close
 * the pop-up.
 */
#include "game/module/map/country/view/buildUI/MapResourceOtherRender.h"

#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"

#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/map/country/view/buildUI/MapBuildActions.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

constexpr double PAD = 20;
constexpr double ROW_GAP = 10;

}  // namespace

MapResourceOtherRender::MapResourceOtherRender() : MapResourceDataRender(540, 500) {}

MapResourceOtherRender::~MapResourceOtherRender() = default;

void MapResourceOtherRender::initRender() {
    MapResourceDataRender::initRender();
    // Creates, adds and wires a green button, and returns it for the member that layout() will
    // position.
    auto green = [this](const char* key, std::function<void()> onTap) {
        auto button = std::make_shared<GreenButton>(TypeTexts::word(key), buttonWidth(), BUTTON_HEIGHT);
        addChild(button);
        wire(button, std::move(onTap));
        return button;
    };
    _profileBtn = green("map.country.resourceOtherRender.fold", [this] { onProfile(); });
    _scoutBtn = addOperation("map.country.resourceOtherRender.spy", [this] { onScout(); });
    _infoBtn = green("map.country.resourceOtherRender.info", [this] { onInfo(); });
    _attackBtn = addOperation("map.country.resourceOtherRender.attack", [this] { onAttack(); });
    layout();
}

void MapResourceOtherRender::layout() {
    // The attack button is built last, so its presence means all four can be placed.
    if (!_attackBtn) return;
    // Two rows of two: the upper row sits one button height plus 10 above the lower. At a frame
    // width of 540 the columns start at 40 and 290.
    const double bottom = bottomRowY(), top = bottom - BUTTON_HEIGHT - ROW_GAP;
    const double left = PAD + 20, right = frameWidth() / 2 + 20;
    _profileBtn->setX(left);
    _profileBtn->setY(top);
    _scoutBtn->setX(right);
    _scoutBtn->setY(top);
    _infoBtn->setX(left);
    _infoBtn->setY(bottom);
    _attackBtn->setX(right);
    _attackBtn->setY(bottom);
}

void MapResourceOtherRender::showRender(const std::any& data) {
    MapResourceDataRender::showRender(data);
    const uint32_t mine = CityData::player ? CityData::player->allianceId : 0;
    // Alliance id 0 stands for no alliance here. Without the mine > 0 test, a player with 0 would
    // match a point whose nParam5 is 0 and lose both buttons.
    if (mMapVo() && mine > 0 && mMapVo()->nParam5 == mine) {
        _scoutBtn->setEnabled(false);
        _attackBtn->setEnabled(false);
    }
}

void MapResourceOtherRender::onRespondHandler(const std::shared_ptr<MapResourceDataReceiveVo>& detail) {
    if (!isMine(detail)) return;
    keep(detail);
    // systemDate() is divided by 1000 to hand the counter whole seconds. The last argument is
    // false here and true in the pop-up for the player's own march.
    _count.start(*detail, HeartBeat::getInstance().systemDate() / 1000, isGold(mMapVo()->sType), false);
    MapResourceDataRender::onRespondHandler(detail);
    // Comes after the base handler, so the counted amount is the last one written.
    setLeft(_count.left());
}

void MapResourceOtherRender::onTimeUpHandler() {
    if (!_count.playing()) return;
    _count.tick();
    setLeft(_count.left());
}

void MapResourceOtherRender::onProfile() {
    if (!mMapVo()) return;
    // Copied before close(), so opening the profile doesn't depend on the map object still being
    // held.
    const uint32_t holder = mMapVo()->i64Owner.low;
    close();
    MapPopupDialogs::openProfile(holder);
}

void MapResourceOtherRender::onScout() {
    MapBuildActions::scout(mMapVo());
    close();
}

void MapResourceOtherRender::onInfo() {
    openInfo();
    close();
}

void MapResourceOtherRender::onAttack() {
    // Attacking goes through the same base call as gathering on a free point.
    gather();
    close();
}

}  // namespace game
