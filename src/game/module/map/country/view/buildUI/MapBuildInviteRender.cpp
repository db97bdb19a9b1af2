/*
 * Adds one alliance button to the foreign city's pop-up in two variants: one invites the city's
 * owner, the other applies to the owner's alliance. Both lay the button out above the inherited
 * rows, send the request through a hook in AllianceHooks and then put the button on cool-down.
 * Neither closes the pop-up, so the cool-down is what holds back a repeated tap.
 */
#include "game/module/map/country/view/buildUI/MapBuildInviteRender.h"

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/AllianceHooks.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapBuildData.h"
#include "game/module/mapPanels/view/OperationButton.h"

namespace game {

namespace {

constexpr double BUTTON_GAP = 10;
constexpr double WIDE = 300;

// Centres the button above the two rows of the foreign city's buttons.
void placeAbove(OperationButton& button, double frameWidth, double buttonsTop) {
    // In a 540 frame a button 300 wide starts at (540 - 300) / 2 = 120.
    button.setX((frameWidth - button.width()) / 2);
    button.setY(buttonsTop - MapBuildNullRender::BUTTON_HEIGHT - BUTTON_GAP);
}

// The pop-up stays open after the request: its button waits for the alliance's answer, as the
// alliance's own rows do, so a second tap cannot ask again.
void sendAndWait(OperationButton& button, const std::function<void(uint32_t)>& request, uint32_t id) {
    request(id);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(button, CdFlag::MEMBER);
}

// Sets the button up once at creation, with the same MEMBER flag that sendAndWait passes to the
// cool-down manager; the two flags have to agree for the wait to concern this button.
void waitsForTheAlliance(OperationButton& button) {
    button.setCoolDown(engine::JButton::LATE_COOL_DOWN);
    button.setCdFlag(CdFlag::MEMBER);
}

}  // namespace

MapBuildInviteRender::MapBuildInviteRender() : MapBuildNullRender(540, 580) {}

MapBuildInviteRender::~MapBuildInviteRender() = default;

void MapBuildInviteRender::initRender() {
    MapBuildNullRender::initRender();
    _inviteBtn = addOperation("map.word62", WIDE, [this] { onInvite(); });
    waitsForTheAlliance(*_inviteBtn);
    // The layouts run by the base initRender skipped this button because it did not exist yet, so
    // it is placed here.
    doLayout();
}

void MapBuildInviteRender::doLayout() {
    MapBuildNullRender::doLayout();
    if (_inviteBtn) placeAbove(*_inviteBtn, frameWidth(), buttonsTop());
}

void MapBuildInviteRender::onInvite() {
    // The hook is tested because it may not be set; a tap then does nothing and starts no
    // cool-down.
    if (mMapVo() && AllianceHooks::invite && _inviteBtn)
        sendAndWait(*_inviteBtn, AllianceHooks::invite, mMapVo()->i64Owner.low);
}

MapBuildApplyRender::MapBuildApplyRender() : MapBuildNullRender(540, 580) {}

MapBuildApplyRender::~MapBuildApplyRender() = default;

void MapBuildApplyRender::initRender() {
    MapBuildNullRender::initRender();
    _applyBtn = addOperation("map.word54", WIDE, [this] { onApply(); });
    waitsForTheAlliance(*_applyBtn);
    doLayout();
}

void MapBuildApplyRender::doLayout() {
    MapBuildNullRender::doLayout();
    if (_applyBtn) placeAbove(*_applyBtn, frameWidth(), buttonsTop());
}

void MapBuildApplyRender::onRespondHandler(const std::shared_ptr<MapBuildDataReceiveVo>& detail) {
    MapBuildNullRender::onRespondHandler(detail);
    // Only an accepted answer changes the label. A bAllianceAutoJoin of 0 gives map.word55,
    // anything else map.word54, which is also the label before the answer.
    if (detail && mVo() == detail)
        _applyBtn->setText(TypeTexts::word(detail->bAllianceAutoJoin == 0 ? "map.word55" : "map.word54"));
}

void MapBuildApplyRender::onApply() {
    // The id sent is the target's alliance, while an invitation sends the owner's id.
    if (mMapVo() && AllianceHooks::apply && _applyBtn)
        sendAndWait(*_applyBtn, AllianceHooks::apply, mMapVo()->nParam5);
}

}  // namespace game
