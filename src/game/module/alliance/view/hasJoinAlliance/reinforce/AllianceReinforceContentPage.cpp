/*
 * Hosts a market member list in reinforcement mode and passes update on to it. The page registers
 * itself only after the list is built and drops the registration before disposing it.
 */
#include "game/module/alliance/view/hasJoinAlliance/reinforce/AllianceReinforceContentPage.h"

#include "game/module/marketplace/view/MarketMemberList.h"
#include "game/module/marketplace/view/MarketPlaceListItem.h"

namespace game {

AllianceReinforceContentPage::AllianceReinforceContentPage(double width, double height)
    : engine::ViewBaseSkin(width, height) {}

void AllianceReinforceContentPage::initilize() {
    _members = std::make_shared<MarketMemberList>(_viewWidth, _viewHeight,
                                                  MarketPlaceListItem::MODE_REINFORCE, nullptr);
    addChild(_members);
    _registration = InterFaceRegistration(this);
}

void AllianceReinforceContentPage::update() {
    // Before initilize and after dispose there is no list, and the call does nothing.
    if (_members) _members->showMembers();
}

void AllianceReinforceContentPage::dispose() {
    _registration.reset();
    if (_members) _members->dispose();
    _members.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
