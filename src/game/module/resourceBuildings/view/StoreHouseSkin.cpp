/*
 * Shows the amounts the storehouse protects as a column of rows in a scroll container.
 * initialize() creates the container, and the first non-zero level given to setBuildLevel() after
 * that fills it from the ROWS table and the player's attributes. The level and type are also kept
 * for the help pop-over.
 */
#include "game/module/resourceBuildings/view/StoreHouseSkin.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/display/JScrollContainer.h"
#include "game/customUI/others/LightTitleIconText.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"

namespace game {

namespace {

constexpr double SCROLL_Y = 10;
constexpr double SCROLL_SHORTENING = 40;
constexpr double FIRST_ROW_Y = 10;
constexpr double ROW_GAP = 30;

struct Protected {
    const char* titleKey;
    uint32_t attribute;
    const char* image;
};
// Array order is the order on screen; the attribute numbers do not follow it, since coins have the
// lowest and come last.
constexpr Protected ROWS[] = {
    {"buildCommonname006.foodAdd", 13, "pic/2025.img"},  {"buildCommonname006.woodAdd", 14, "pic/2027.img"},
    {"buildCommonname006.stoneAdd", 15, "pic/2029.img"}, {"buildCommonname006.mineAdd", 16, "pic/2031.img"},
    {"buildCommonname006.coinAdd", 12, "pic/2023.img"},
};
// Must be the index of the last entry in ROWS, because the loop stops at this row instead of
// skipping it.
constexpr size_t COIN_ROW = 4;

}  // namespace

StoreHouseSkin::StoreHouseSkin() {
    showBg = true;
}

StoreHouseSkin::~StoreHouseSkin() = default;

void StoreHouseSkin::initialize() {
    BuildingBaseSkin::initialize();
    // The lower bound keeps the height positive when the view is 40 high or less.
    _scroll = std::make_shared<engine::JScrollContainer>(
        containerViewWidth(), std::max(1.0, double(containerViewHeight()) - SCROLL_SHORTENING));
    _scroll->setY(SCROLL_Y);
    _container->addChild(_scroll);
}

void StoreHouseSkin::setBuildLevel(uint32_t value) {
    // Stored before the early return, so onHelp() uses the latest level even when the rows are not
    // rebuilt.
    _buildLevel = value;
    // Level 0 is the panel before its building record arrives.
    if (value == 0 || !_rows.empty() || !_scroll) return;
    const double width = containerViewWidth();
    const auto player = CityData::player;
    double y = FIRST_ROW_Y;
    for (size_t i = 0; i < std::size(ROWS); ++i) {
        // The test is for exactly COIN_LEVEL: level 20 shows four rows and level 21 shows five.
        if (i == COIN_ROW && value != COIN_LEVEL) break;
        auto row = std::make_shared<TitleIconText>(width / 2, 0, TypeTexts::word(ROWS[i].titleKey),
                                                   "img_RType_", "s9_bgNongchangshuju");
        row->setUrl(ROWS[i].image);
        lightenTitleIconText(*row);
        row->setValue(player ? player->userAtts.get(ROWS[i].attribute) : 0);
        // A quarter of the width on each side centres a row of half the width: in a view 400 wide,
        // it spans 100 to 300.
        row->setX(width / 4);
        row->setY(y);
        _scroll->addChild(row);
        y += row->height() + ROW_GAP;
        _rows.push_back(row);
    }
}

void StoreHouseSkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void StoreHouseSkin::dispose() {
    // Empty _rows would let setBuildLevel() build again, but the reset of _scroll below stops that
    // after disposal.
    _rows.clear();
    if (_scroll) {
        _scroll->removeFromParent();
        _scroll->dispose();
    }
    _scroll.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
