#include "game/module/alliance/view/hasJoinAlliance/reinforce/AllianceReinforceContentPage.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/marketplace/view/MarketMemberList.h"
#include "game/module/marketplace/view/MarketPlaceListItem.h"

namespace game {

AllianceReinforceContentPage::AllianceReinforceContentPage(double width, double height)
    : engine::ViewBaseSkin(width, height) {}

AllianceReinforceContentPage::~AllianceReinforceContentPage() {
    InterFaceManager::getInstance().remove(this);
}

void AllianceReinforceContentPage::initilize() {
    _members = std::make_shared<MarketMemberList>(_viewWidth, _viewHeight,
                                                  MarketPlaceListItem::MODE_REINFORCE, nullptr);
    addChild(_members);
    InterFaceManager::getInstance().add(this);
}

void AllianceReinforceContentPage::update() {
    if (_members) _members->showMembers();
}

void AllianceReinforceContentPage::dispose() {
    InterFaceManager::getInstance().remove(this);
    if (_members) _members->dispose();
    _members.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
