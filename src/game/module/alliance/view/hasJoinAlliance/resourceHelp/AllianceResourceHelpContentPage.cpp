/*
 * Shows the marketplace's member list in help mode and passes notices on to it; without a
 * marketplace the page stays inert.
 */
#include "game/module/alliance/view/hasJoinAlliance/resourceHelp/AllianceResourceHelpContentPage.h"

#include "game/module/city/logic/CityLogic.h"
#include "game/module/marketplace/view/MarketMemberList.h"
#include "game/module/marketplace/view/MarketPlaceListItem.h"

namespace game {

AllianceResourceHelpContentPage::AllianceResourceHelpContentPage(double width, double height)
    : engine::ViewBaseSkin(width, height) {}

// The building is checked once, here. If it is absent, _members stays null for the page's
// lifetime, and the other methods rely on that null to do nothing.
void AllianceResourceHelpContentPage::initilize() {
    if (!CityLogic::isHaveBuild(MARKET_TYPE)) return;
    _members = std::make_shared<MarketMemberList>(_viewWidth, _viewHeight, MarketPlaceListItem::MODE_HELP,
                                                  MarketMemberList::marketCheck);
    addChild(_members);
    _registration = InterFaceRegistration(this);
}

void AllianceResourceHelpContentPage::update() {
    if (_members) _members->showMembers();
}

// openSendWindow is static and needs no list, so the null test alone keeps a page without a
// marketplace from opening the window.
void AllianceResourceHelpContentPage::updateMarketExist() {
    if (!_members) return;
    MarketMemberList::openSendWindow();
}

void AllianceResourceHelpContentPage::dispose() {
    _registration.reset();
    if (_members) _members->dispose();
    _members.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
