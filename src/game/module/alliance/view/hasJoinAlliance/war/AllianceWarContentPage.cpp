/*
 * Fills the page with a single war room rally view of the page's own size, built in initilize(),
 * and disposes that view before the base skin goes.
 */
#include "game/module/alliance/view/hasJoinAlliance/war/AllianceWarContentPage.h"

#include "game/module/warRoom/view/WarRoomTabView.h"

namespace game {

AllianceWarContentPage::AllianceWarContentPage(double width, double height)
    : engine::ViewBaseSkin(width, height) {}

AllianceWarContentPage::~AllianceWarContentPage() = default;

void AllianceWarContentPage::initilize() {
    _rallies = std::make_shared<WarRoomTabView>(_viewWidth, _viewHeight);
    addChild(_rallies);
}

void AllianceWarContentPage::dispose() {
    if (_rallies) _rallies->dispose();
    _rallies.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
