/*
 * Lays out the member list inside the margins of the panel's container, then registers the skin
 * under its interfaces. Of the two notifications, `update` refreshes the list and
 * `updateMarketExist` opens the send window.
 */
#include "game/module/marketplace/view/MarketPlaceSkin.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/marketplace/view/MarketMemberList.h"
#include "game/module/marketplace/view/MarketPlaceListItem.h"

namespace game {

namespace {
constexpr double MARGIN = 10;
}

MarketPlaceSkin::MarketPlaceSkin() {
    showBg = true;
}

void MarketPlaceSkin::initialize() {
    BuildingBaseSkin::initialize();
    // The lower bound keeps the list's size positive in a tiny container: a width of 600 gives
    // 580, while 15 would give -5 and becomes 1.
    const double width = std::max(1.0, double(containerViewWidth()) - 2 * MARGIN);
    const double height = std::max(1.0, double(containerViewHeight()) - 2 * MARGIN);
    _members = std::make_shared<MarketMemberList>(width, height, MarketPlaceListItem::MODE_HELP,
                                                  MarketMemberList::marketCheck);
    _members->setX(MARGIN);
    _members->setY(MARGIN);
    _container->addChild(_members);
    // Decided once, when the view is built. For a player in an alliance `_joinText` stays null, so
    // users of `joinText()` must allow for that.
    if (!CityData::player || CityData::player->allianceId == 0) {
        _joinText = std::make_shared<engine::JTextField>(
            width, 80, TypeTexts::word("marketPlace.joinAlliance"), 0xFFFFFF);
        _joinText->setFontSize(24);
        _joinText->setX(MARGIN);
        _joinText->setY((height - 80) / 2);
        _container->addChild(_joinText);
    }
    // Registered last, once the list that the notifications work on exists.
    _registration = InterFaceRegistration(this);
}

void MarketPlaceSkin::update() {
    if (_members) _members->showMembers();
}

void MarketPlaceSkin::updateMarketExist() {
    MarketMemberList::openSendWindow();
}

void MarketPlaceSkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void MarketPlaceSkin::dispose() {
    // The registration goes first, so the skin is no longer registered while its list is detached
    // and disposed.
    _registration.reset();
    if (_members) {
        _members->removeFromParent();
        _members->dispose();
    }
    _members.reset();
    _joinText.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
