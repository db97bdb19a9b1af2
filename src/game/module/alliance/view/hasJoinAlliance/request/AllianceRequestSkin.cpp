/*
 * Builds the tabbed request page inside the panel's container and hangs a count badge on the
 * applicants' tab. After the first fill, the badge is refreshed through updateGameTips for as long
 * as the registration lives.
 */
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestSkin.h"

#include <algorithm>

#include "game/customUI/button/TabButton.h"
#include "game/customUI/others/JTips.h"
#include "game/data/type/GameTipsType.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestTabs.h"
#include "game/module/city/logic/GameTipsLogic.h"

namespace game {

namespace {

constexpr double SIDE = 20;

}  // namespace

void AllianceRequestSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = std::max(1.0, containerViewWidth() - 2 * SIDE);
    centreContainer();
    _tabs = std::make_shared<AllianceRequestTabs>(
        width, containerViewHeight() - 10,
        std::vector<uint32_t>{AllianceRequestListItem::FOUND, AllianceRequestListItem::APPLICANTS,
                              AllianceRequestListItem::INVITED});
    _tabs->setX(SIDE);
    _container->addChild(_tabs);
    _badge = std::make_shared<JTips>();
    _badge->setTouchable(false);
    // The badge is a child of the tab, so its position is relative to it: on a tab 200 wide, a
    // badge 30 wide sits at 166. Without such a tab it is not added to the display.
    if (auto tab = _tabs->tabOf(AllianceRequestListItem::APPLICANTS)) {
        _badge->setX(tab->width() - _badge->width() - 4);
        _badge->setY(2);
        tab->addChild(_badge);
    }
    // Fills in the current count now, since a notice sent before the registration below would not
    // have reached this view.
    updateGameTips();
    _registration = InterFaceRegistration(this);
}

void AllianceRequestSkin::updateGameTips() {
    if (_badge)
        _badge->setValue(
            GameTipsLogic::getInstance().getCurrentTips(GameTipsType::TIPS_TYPE_ALLIANCE_REQUESTER_COUNT));
}

// The registration goes first, so no notice arrives while the tabs and the badge are taken down.
void AllianceRequestSkin::dispose() {
    _registration.reset();
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    if (_badge) _badge->dispose();
    _badge.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
