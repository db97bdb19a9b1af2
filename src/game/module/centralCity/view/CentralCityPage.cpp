/*
 * Fills the city overview from the client's own data and lays its eight tiles out in two columns.
 * The constructor makes the tiles once; after that a timer event calls update, which gathers fresh
 * texts through topBodies and buildingList, puts them into the same tiles and then calls layout.
 * Tiles are matched to their texts by index alone, so TOP, topBodies and _list1 must keep one
 * order. The timer listener holds a plain pointer to the page, so dispose has to run to end it.
 */
#include "game/module/centralCity/view/CentralCityPage.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Pools.h"
#include "game/configs/database/vo/BuildCommonCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/centralCity/view/CentralCityItem.h"
#include "game/module/city/logic/CityLogic.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr uint32_t LINE_COLOUR = 0x7A5A32;
// Matched against the postype of a building's static row: 1 fills the first list, 2 the second.
constexpr uint32_t INNER = 1, OUTER = 2;
// Building types that buildingList leaves out, so plots take no line in either list.
constexpr uint32_t INNER_PLOT = 100, OUTER_PLOT = 101;

struct TopTile {
    const char* icon;
    const char* title;
};
// Entry i gives tile i its icon in the constructor and its title in update; its body is
// topBodies()[i]. A new tile needs a new body at the same index.
constexpr std::array<TopTile, 6> TOP = {{{"img_fight_s", "buildCommonname001.fight"},
                                         {"img_food_s", "buildCommonname001.foodTotle"},
                                         {"img_coin_s", "buildCommonname001.cionTotle"},
                                         {"img_wood_s", "buildCommonname001.woodTotle"},
                                         {"img_stone_s", "buildCommonname001.stoneTotle"},
                                         {"img_ore_s", "buildCommonname001.mineTotle"}}};

std::string label(const char* key) {
    return TypeTexts::word(std::string("buildCommonname001.") + key);
}

std::string line(const char* key, uint64_t value) {
    return label(key) + std::to_string(value);
}

// The body of each top tile, in the order of TOP.
std::array<std::string, 6> topBodies() {
    std::array<std::string, 6> out;
    auto player = CityData::player;
    // Without a player the six bodies stay empty strings, and the tiles still show their titles.
    if (!player) return out;
    const PlayerVo& p = *player;
    const UserAtts& a = p.userAtts;
    const ArmyInfoData& army = ArmyInfoData::getInstance();
    out[0] = line("armyTotle", army.getArmyTotalNum()) + "\n" +
             line("moveCount", CityLogic::getMaxWalkCount()) + "\n" +
             line("moveTotle", CityLogic::getMaxWalkEachTotal()) + "\n" +
             line("maxRes", army.getMaxResoureCarry());
    // The troops' food use in a light red, readable on the dark item.
    out[1] = line("all", a[8]) + "\n" + label("amryUse") + "<font color='#ff7a6e'>-" + p.armyUse.toString() +
             "</font>\n" + line("youHas", p.food) + "\n" + line("cityHas", a[2]);
    // Coins, wood, stone, ore: income slot, stock, capacity slot.
    const std::array<std::array<uint64_t, 3>, 4> rest = {
        {{a[7], p.coins, a[1]}, {a[9], p.wood, a[3]}, {a[10], p.stone, a[4]}, {a[11], p.mineral, a[5]}}};
    // The first two bodies are written above, so coins (i = 0) go to out[2] and ore (i = 3) to
    // out[5].
    for (size_t i = 0; i < rest.size(); ++i)
        out[i + 2] =
            line("all", rest[i][0]) + "\n" + line("youHas", rest[i][1]) + "\n" + line("cityHas", rest[i][2]);
    return out;
}

// The names and the level column of the buildings of one side of the walls.
std::pair<std::string, std::string> buildingList(uint32_t postype) {
    std::string names, levels;
    // Before the city data arrives both columns are empty.
    if (!CityData::cityDataFull) return {};
    for (const BuildDataVo& build : CityData::cityDataFull->buildData) {
        // The list has one line per building, so two of the same type give two lines, each with
        // its own level.
        if (build.type == INNER_PLOT || build.type == OUTER_PLOT) continue;
        auto row = CityLogic::getBuildStaticData(build.type);
        // A type without a static row has neither a side nor a name, so it is left out.
        if (!row || row->postype != postype) continue;
        // Both strings get their line break together; this keeps each level beside its name.
        if (!names.empty()) {
            names += "\n";
            levels += "\n";
        }
        names += TypeTexts::dbName(row->name);
        levels += TypeTexts::word("Z_LV") + std::to_string(build.level);
    }
    return {names, levels};
}

}  // namespace

CentralCityPage::CentralCityPage(double width, double height)
    : JScrollContainer(width, height), _width(width) {
    // The divider's width comes off first: a width of 602 gives tiles of 300, at x 0 and x 302.
    const double half = (width - LINE) / 2;
    for (size_t i = 0; i < TOP.size(); ++i) {
        auto tile = std::make_shared<CentralCityItem>(half, TILE_HEIGHT, i % 2 == 0, "Yellow", TOP[i].icon);
        _list1.push_back(tile);
        addChild(tile);
    }
    for (size_t i = 0; i < 2; ++i) {
        auto tile = std::make_shared<CentralCityItem>(half, TILE_HEIGHT, i == 0, "Red");
        _list2.push_back(tile);
        addChild(tile);
    }
    // Fills the tiles at once, so they are not blank until the first tick.
    update();
    // Without a dispatcher the page keeps the values it was built with until someone calls update.
    if (auto bus = engine::Pools::eventDispatcher)
        _tickListener =
            bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { update(); });
}

CentralCityPage::~CentralCityPage() = default;

void CentralCityPage::update() {
    const auto bodies = topBodies();
    for (size_t i = 0; i < _list1.size(); ++i)
        _list1[i]->setInfo({TypeTexts::word(TOP[i].title), bodies[i], std::nullopt, uint32_t(i)});
    const char* titles[] = {"buildCommonname001.buildIn", "buildCommonname001.buildOut"};
    const uint32_t sides[] = {INNER, OUTER};
    for (size_t i = 0; i < _list2.size(); ++i) {
        auto [names, levels] = buildingList(sides[i]);
        _list2[i]->setInfo({TypeTexts::word(titles[i]), names, levels, std::nullopt});
    }
    // Must follow the setInfo calls, because layout reads the tile heights that belong to the new
    // texts.
    layout();
}

// Runs on every update, so the old divider quads are removed first; otherwise they would pile up
// with each tick.
void CentralCityPage::layout() {
    for (const auto& quad : _lines) quad->removeFromParent(true);
    _lines.clear();
    const auto addLine = [this](double x, double y, double w, double h) {
        auto quad = std::make_shared<rt::Quad>(w, h, LINE_COLOUR);
        quad->setX(x);
        quad->setY(y);
        quad->setTouchable(false);
        addChild(quad);
        _lines.push_back(quad);
    };
    const double half = (_width - LINE) / 2;
    double y = 0;
    // With all tiles at the minimum height of 146, the rows start at 0, 148 and 296, and the two
    // lists at 444.
    for (size_t row = 0; row * 2 < _list1.size(); ++row) {
        // A row is as high as its taller tile, so that a tile of four lines keeps its last line out of the
        // band of the row below.
        double height = TILE_HEIGHT;
        for (size_t column = 0; column < 2 && row * 2 + column < _list1.size(); ++column) {
            auto& tile = _list1[row * 2 + column];
            tile->setX(column * (half + LINE));
            tile->setY(y);
            height = std::max(height, tile->tileHeight());
        }
        addLine(half, y, LINE, height);
        y += height;
        addLine(0, y, _width, LINE);
        y += LINE;
    }
    // The lists have no minimum height here; the divider between them is as long as the longer
    // one.
    double bottom = 0;
    for (size_t i = 0; i < _list2.size(); ++i) {
        _list2[i]->setX(i * (half + LINE));
        _list2[i]->setY(y);
        bottom = std::max(bottom, _list2[i]->tileHeight());
    }
    addLine(half, y, LINE, bottom);
}

void CentralCityPage::dispose() {
    // Ends the ticks before the tiles go, so no update runs on a page being taken down.
    _tickListener.reset();
    _list1.clear();
    _list2.clear();
    _lines.clear();
    JScrollContainer::dispose();
}

}  // namespace game
