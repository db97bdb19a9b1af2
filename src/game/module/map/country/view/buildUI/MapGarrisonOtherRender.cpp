/*
 * Builds two rows of buttons under the base pop-up: profile and scout side by side, attack across
 * the full width below. Scout and attack hand the map record to MapBuildActions and then close the
 * pop-up.
 */
#include "game/module/map/country/view/buildUI/MapGarrisonOtherRender.h"

#include "game/customUI/button/GreenButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/view/buildUI/MapBuildActions.h"
#include "game/module/mapPanels/view/OperationButton.h"

namespace game {

namespace {

constexpr double PAD = 20;
constexpr double BUTTON_HEIGHT = 50;
constexpr double ROW_GAP = 10;

}  // namespace

MapGarrisonOtherRender::MapGarrisonOtherRender() : MapBuildDataRender(540, 505) {}

MapGarrisonOtherRender::~MapGarrisonOtherRender() = default;

void MapGarrisonOtherRender::initRender() {
    MapBuildDataRender::initRender();
    const double half = (frameWidth() - 3 * PAD) / 2;
    // The rows are placed from the bottom up. In a 540 by 505 frame half is 240, bottom is 435 and
    // top is 435 - 50 - 10 = 375.
    const double bottom = frameHeight() - BUTTON_HEIGHT - PAD, top = bottom - BUTTON_HEIGHT - ROW_GAP;
    _profileBtn = std::make_shared<GreenButton>(TypeTexts::word("map.word51"), half, BUTTON_HEIGHT);
    _profileBtn->setX(PAD);
    _profileBtn->setY(top);
    addChild(_profileBtn);
    wire(_profileBtn, [this] { openProfile(); });
    _scoutBtn = addOperation("map.word63", half, [this] { onScout(); });
    // Half the width plus half a PAD gives 280, which leaves a gap of 20 after the left button's
    // end at 260.
    _scoutBtn->setX(frameWidth() / 2 + PAD / 2);
    _scoutBtn->setY(top);
    _attackBtn = addOperation("map.word12", frameWidth() - 2 * PAD, [this] { onAttack(); });
    _attackBtn->setX(PAD);
    _attackBtn->setY(bottom);
}

void MapGarrisonOtherRender::onScout() {
    MapBuildActions::scout(mMapVo());
    close();
}

void MapGarrisonOtherRender::onAttack() {
    MapBuildActions::occupy(mMapVo());
    close();
}

}  // namespace game
