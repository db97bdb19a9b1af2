/*
 * Answers questions about the player's city and joins its fixed layout with its building records.
 * Both live in the shared CityData::cityDataFull, which setMapData and addBuild create when it is
 * absent, while lookups on a missing city give null, zero or an empty list. setMapData must have
 * stored a layout before clearCityData can reset the slots from it. Other methods combine effect
 * totals into march limits, and the last ones decide on demolition and open the panel for a tapped
 * slot.
 */
#include "game/module/city/logic/CityLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/Mediator.h"
#include "game/common/BuildEffectLogic.h"
#include "game/common/EffectTotals.h"
#include "game/common/ViewManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityBuildings.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/city/logic/DestroyCheck.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

// Effects read here.
constexpr uint32_t MARCH_SLOTS = 2064;
constexpr uint32_t MARCH_TROOPS_PERCENT = 2127;
constexpr uint32_t COLLECT_TROOPS = 2070;
constexpr uint32_t RALLY_TROOPS = 2073;

std::vector<BuildDataVo>* records() {
    return CityData::cityDataFull ? &CityData::cityDataFull->buildData : nullptr;
}

// A total divided by 100 back to the whole raw number it was made from.
int64_t raw(double hundredths) {
    // Rounding is needed because a product can land just under the whole number: 0.29 * 100 is
    // slightly less than 29 in a double, and a plain cast would give 28.
    return std::llround(hundredths * 100);
}

// The layout's slots: every `item` of its `build` elements.
template <typename Visit>
void forLayoutSlots(const rt::XmlTree& layout, Visit visit) {
    for (pugi::xml_node build : layout.root().children("build"))
        for (pugi::xml_node item : build.children("item")) visit(item);
}

}  // namespace

std::shared_ptr<const BuildCommonCfgVo> CityLogic::getBuildStaticData(uint32_t type) {
    auto data = MyStaticData::current();
    return data ? data->buildCommon.get(type) : nullptr;
}

std::shared_ptr<const BuildUplevCfgVo> CityLogic::getBuildLevelData(uint32_t type, uint32_t level) {
    return BuildEffectLogic::getBuildLevelData(type, level);
}

BuildDataVo* CityLogic::getBuildForIndex(uint32_t index) {
    return CityData::cityDataFull ? CityData::cityDataFull->getBuildByIndex(index) : nullptr;
}

BuildDataVo* CityLogic::getBuildForId(const UInt64& id) {
    return CityData::cityDataFull ? CityData::cityDataFull->getBuildById(id) : nullptr;
}

// Returns the highest building of the type, the first of equals, and skips level 0. The pointer
// leads into the record vector, so it must not be kept while records are added.
BuildDataVo* CityLogic::getBuildData(uint32_t type) {
    BuildDataVo* best = nullptr;
    if (auto* list = records())
        for (BuildDataVo& build : *list)
            if (build.type == type && build.level > 0 && (!best || build.level > best->level)) best = &build;
    return best;
}

// The ids are copies and stay usable when the record vector grows, unlike pointers to its
// elements.
std::vector<UInt64> CityLogic::getBuildDataArr(uint32_t type) {
    std::vector<UInt64> ids;
    if (auto* list = records())
        for (const BuildDataVo& build : *list)
            if (build.type == type) ids.push_back(build.id);
    return ids;
}

uint32_t CityLogic::getBuildingDataNum(uint32_t type) {
    auto* list = records();
    if (!list) return 0;
    return static_cast<uint32_t>(
        std::count_if(list->begin(), list->end(), [&](const BuildDataVo& b) { return b.type == type; }));
}

uint32_t CityLogic::getBuildTypeMaxLevel(uint32_t type) {
    return CityBuildings::maxLevel(type);
}

bool CityLogic::isHaveBuild(uint32_t type, int64_t level) {
    auto* list = records();
    if (!list) return false;
    for (const BuildDataVo& build : *list) {
        if (build.type != type) continue;
        if (build.level == 1 && build.status == 1) continue;  // the first level is still being built
        // A level below 1 asks for any finished building of the type. A building under upgrade
        // still counts with the level it has: one at level 2 meets 2 but not 3.
        if (level < 1 || int64_t{build.level} >= level) return true;
    }
    return false;
}

std::vector<std::pair<uint32_t, uint32_t>> CityLogic::getBuildPrebuildLevel(uint32_t type, uint32_t level) {
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    auto row = getBuildLevelData(type, level);
    if (!row) return pairs;
    // A row names up to two required buildings, and a type of 0 marks an unused place.
    if (row->prebuildtype1 > 0) pairs.emplace_back(row->prebuildtype1, row->prebuildlev1);
    if (row->prebuildtype2 > 0) pairs.emplace_back(row->prebuildtype2, row->prebuildlev2);
    return pairs;
}

bool CityLogic::buildIsLock(uint32_t type) {
    // A building already at level 2 or more settles the question without a look at its
    // requirements.
    if (isHaveBuild(type, 2)) return false;
    // Each requirement of level 1 must be met, so one missing building is enough to lock the type.
    // A type without a level row has no requirements and is open.
    for (const auto& [preType, preLevel] : getBuildPrebuildLevel(type, 1))
        if (!isHaveBuild(preType, preLevel)) return true;
    return false;
}

std::vector<uint32_t> CityLogic::getBuildingData(uint32_t type) {
    std::vector<uint32_t> types;
    auto data = MyStaticData::current();
    if (!data) return types;
    // Any type other than the inside plot is treated as an outside one.
    const uint32_t position = type == BuildType::CITY_INSIDE_BLANK ? 1 : 2;
    // A type the city may hold once is not offered while one stands or is still being built: a
    // second plot could otherwise start a second of it.
    for (const auto& [key, row] : data->buildCommon)
        if (row->canbuild == 1 && row->postype == position &&
            (row->canbuildmulti == 1 || getBuildingDataNum(row->type) == 0))
            types.push_back(static_cast<uint32_t>(key));
    // Gives the offer a fixed ascending order that does not depend on how the table is walked.
    std::sort(types.begin(), types.end());
    return types;
}

std::string CityLogic::getServerName(int64_t k) {
    return TypeTexts::serverName(k);
}

double CityLogic::getTotalEffevtValue(uint32_t effect) {
    return EffectTotals::city(effect);
}

uint32_t CityLogic::getBuildTypeAddEffctNum(uint32_t buildType, uint32_t effectType, bool isAdd) {
    return BuildEffectLogic::getBuildTypeAddEffctNum(buildType, effectType, isAdd);
}

// Reads a column chosen by name from the level row of the first building of this type in record
// order, which need not be the highest one. The second argument is not used. A missing building,
// row or column gives 0.
int32_t CityLogic::getBuildTypeEffct(uint32_t type, uint32_t, std::string_view effectType) {
    auto* list = records();
    if (!list) return 0;
    auto first =
        std::find_if(list->begin(), list->end(), [&](const BuildDataVo& b) { return b.type == type; });
    if (first == list->end()) return 0;
    auto row = getBuildLevelData(type, first->level);
    const FieldSpec* field = row ? row->fieldTable().find(effectType) : nullptr;
    if (!field) return 0;
    return static_cast<int32_t>(field->load(*row).asInt());
}

uint32_t CityLogic::getMaxWalkCount() {
    // Each total is turned back into whole slots before adding: 0.02 from the city and 0.01 from
    // research make 2 + 1 = 3.
    return static_cast<uint32_t>(raw(getTotalEffevtValue(MARCH_SLOTS)) +
                                 raw(EffectTotals::research(MARCH_SLOTS)));
}

uint32_t CityLogic::getMaxWalkEachTotal(uint32_t type, uint32_t generalId, uint32_t lev) {
    const uint64_t base =
        CityData::player ? CityData::player->userAtts.get(UserAttrInfoType::MARCH_CAPACITY) : 0;
    // The three percentages in hundredths, so that the product is exact before it is cut.
    const int64_t percent = raw(IncrementData::getInstance().getTotalEffevtValue(MARCH_TROOPS_PERCENT)) +
                            raw(EffectTotals::general(MARCH_TROOPS_PERCENT, generalId, lev)) +
                            raw(EffectTotals::hero(MARCH_TROOPS_PERCENT));
    // Here 10000 stands for 100 percent. Bonuses of 5.5 and 4.5 percent give 550 + 450, so the
    // factor is 11000 and a base of 1005 becomes 1105, the half being cut. The lower bound of 0
    // keeps a reduction beyond 100 percent from wrapping round in the unsigned product.
    const int64_t factor = std::max<int64_t>(0, 10000 + percent);
    uint64_t capacity = base * static_cast<uint64_t>(factor) / 10000;
    int64_t addition = 0;
    if (type == MapMarchType::MARCH_TYPE_COLLECT) {
        addition = raw(EffectTotals::research(COLLECT_TROOPS));
    } else if (type == MapMarchType::MARCH_TYPE_RALLY) {
        // The city's rally total caps the capacity first and research is added on top of the cap:
        // a capacity of 1100 under a cap of 800 with 50 from research gives 850.
        capacity =
            std::min<uint64_t>(capacity, static_cast<uint64_t>(raw(getTotalEffevtValue(RALLY_TROOPS))));
        addition = raw(EffectTotals::research(RALLY_TROOPS));
    }
    return static_cast<uint32_t>(capacity + static_cast<uint64_t>(addition));
}

uint32_t CityLogic::getTrainingArmyNum() {
    return BuildEffectLogic::getTrainingArmyNum();
}

void CityLogic::setMapData(std::shared_ptr<rt::XmlTree> cityCfg) {
    if (!cityCfg) return;
    if (!CityData::cityDataFull) CityData::cityDataFull = std::make_shared<CityDataFull>();
    CityDataFull& city = *CityData::cityDataFull;
    // The tree has to stay alive with the city, because the wall and top nodes stored below are
    // handles into it and clearCityData reads the slots from it again.
    city.cityCfg = cityCfg;
    forLayoutSlots(*cityCfg, [&](pugi::xml_node item) {
        const uint32_t index = item.attribute("index").as_uint();
        const uint32_t type = item.attribute("buildType").as_uint();
        const uint32_t x = item.attribute("x").as_uint();
        const uint32_t y = item.attribute("y").as_uint();
        // A record that already exists keeps its type and level and takes just its place and
        // default type from the layout. A slot without a record gets a new one. A second call with
        // the same layout therefore adds no duplicates.
        if (BuildDataVo* build = city.getBuildByIndex(index)) {
            build->x = x;
            build->y = y;
            build->defaultType = type;
        } else {
            addBuild(type, index, x, y);
        }
    });
    // Emptied first, since otherwise loading a layout again would append its walls and tops to the
    // old handles.
    city.wallData.clear();
    city.mapTop.clear();
    for (pugi::xml_node wall : cityCfg->root().children("wall")) city.wallData.push_back(wall);
    for (pugi::xml_node top : cityCfg->root().children("mapTop")) city.mapTop.push_back(top);
}

void CityLogic::addBuild(uint32_t type, uint32_t index, uint32_t x, uint32_t y) {
    if (!CityData::cityDataFull) CityData::cityDataFull = std::make_shared<CityDataFull>();
    BuildDataVo build;
    build.type = type;
    build.defaultType = type;
    build.index = index;
    build.x = x;
    build.y = y;
    // Appending can move the vector's storage, which invalidates pointers to records obtained
    // earlier.
    CityData::cityDataFull->buildData.push_back(build);
}

// Puts the layout's slots back to their original types with an empty id. Positions stay, and
// records whose index the layout does not contain are left alone. Without a stored layout nothing
// happens and no event is sent.
void CityLogic::clearCityData() {
    const auto& city = CityData::cityDataFull;
    if (!city || !city->cityCfg) return;
    forLayoutSlots(*city->cityCfg, [&](pugi::xml_node item) {
        BuildDataVo* build = city->getBuildByIndex(item.attribute("index").as_uint());
        if (!build) return;
        build->type = item.attribute("buildType").as_uint();
        build->id = UInt64();
        build->level = 1;
        build->status = 0;
    });
    // Sent after the loop, so listeners find the slots already reset.
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::CITY_BUILD_RESET);
}

// The result tells whether this method has taken over. False means the type has no check: nothing
// is shown and the callback is not run. True means that a hint or a question was shown.
bool CityLogic::verifyDestroy(uint32_t buildType, std::function<void()> callBack) {
    const DestroyCheck* check = DestroyCheck::of(buildType);
    if (!check) return false;
    const std::string text = TypeTexts::word(check->key);
    // A refused type ends with the hint, and the callback is dropped without being run.
    if (check->kind == DestroyCheck::Kind::Refuse) {
        HintView::hint(text);
        return true;
    }
    // The question is answered later, after this method has returned, so the callback is moved
    // into the closing handler to live until then.
    engine::JAlert::show(
        TypeTexts::word("alert.title.hint"), text, engine::JAlert::YES | engine::JAlert::NO, {},
        [callBack = std::move(callBack)](const engine::JAlertCloseEvent& event) {
            if (engine::JAlert::YES != 0 && event.btnType() == engine::JAlert::YES && callBack) callBack();
        });
    return true;
}

void CityLogic::showBuildUi(uint32_t type, uint32_t index) {
    const bool plot = type == BuildType::CITY_INSIDE_BLANK || type == BuildType::CITY_OUTSIDE_BLANK;
    std::shared_ptr<engine::Mediator> panel;
    if (plot) {
        panel = BuildingPanels::make(BuildingPanels::PLOT_PANEL, type, getBuildForIndex(index));
    } else if (auto name = BuildType::getClass(type)) {
        panel = BuildingPanels::make(*name, type, getBuildForIndex(index));
    }
    // A type without a class name or a registered maker leaves the panel null, and the tap then
    // opens nothing.
    if (panel)
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false, panel);
    // The build request takes its slot from here.
    if (plot) CityData::currentIndex = index;
}

}  // namespace game
