/*
 * Extends the base pop-up with a single full-width button at its foot that opens the profile
 * through the base's openProfile.
 */
#include "game/module/map/country/view/buildUI/MapGarrisonAllianceRender.h"

#include "game/customUI/button/GreenButton.h"
#include "game/data/type/TypeTexts.h"

namespace game {

namespace {

constexpr double PAD = 20;
constexpr double BUTTON_HEIGHT = 50;

}  // namespace

MapGarrisonAllianceRender::MapGarrisonAllianceRender() : MapBuildDataRender(540, 430) {}

MapGarrisonAllianceRender::~MapGarrisonAllianceRender() = default;

void MapGarrisonAllianceRender::initRender() {
    MapBuildDataRender::initRender();
    _profileBtn =
        std::make_shared<GreenButton>(TypeTexts::word("map.word51"), frameWidth() - 2 * PAD, BUTTON_HEIGHT);
    _profileBtn->setX(PAD);
    // In a 540 by 430 frame the button is 500 wide and its top is at 430 - 50 - 20 = 360.
    _profileBtn->setY(frameHeight() - BUTTON_HEIGHT - PAD);
    addChild(_profileBtn);
    wire(_profileBtn, [this] { openProfile(); });
}

}  // namespace game
