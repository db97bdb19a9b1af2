#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/net/core/UInt64.h"

namespace rt {
class XmlTree;
}

namespace game {

class BuildCommonCfgVo;
class BuildDataVo;
class BuildUplevCfgVo;

// Rules and queries of the home city's buildings: one record per slot of
// the city layout in `CityData::cityDataFull`, and the tables "buildCommon"
// and "buildUplev". It keeps no state of its own and sends nothing. Every
// look-up takes the first match in list order; without a city every query
// answers null, 0, false or nothing.
class CityLogic {
public:
    // Look-ups.
    static std::shared_ptr<const BuildCommonCfgVo> getBuildStaticData(uint32_t type);
    // The row under type * 100 + level.
    static std::shared_ptr<const BuildUplevCfgVo> getBuildLevelData(uint32_t type, uint32_t level);
    static BuildDataVo* getBuildForIndex(uint32_t index);
    // The first record whose id is set and equal to `id`.
    static BuildDataVo* getBuildForId(const UInt64& id);
    // The record of the type at the highest level, the first of equal ones;
    // a record at level 0 never qualifies.
    static BuildDataVo* getBuildData(uint32_t type);
    // The ids of the records of the type, in list order.
    static std::vector<UInt64> getBuildDataArr(uint32_t type);
    static uint32_t getBuildingDataNum(uint32_t type);
    // 0 when the city has none of the type.
    static uint32_t getBuildTypeMaxLevel(uint32_t type);
    // Whether the city holds a building of the type of at least `level` (any
    // level when `level` is below 1); a level-1 building still being built
    // does not count.
    static bool isHaveBuild(uint32_t type, int64_t level = -1);
    // The prerequisites (type, level) of that level of the type, from its
    // "buildUplev" row; empty without a row.
    static std::vector<std::pair<uint32_t, uint32_t>> getBuildPrebuildLevel(uint32_t type,
                                                                            uint32_t level = 1);
    // False once the type stands at level 2 or more; otherwise true while a
    // prerequisite of its first level is missing.
    static bool buildIsLock(uint32_t type);
    // The types that may be put on an empty plot of that type (100 inner,
    // anything else outer), ascending: buildable at that position and either
    // several allowed or none held or being built yet.
    static std::vector<uint32_t> getBuildingData(uint32_t type);
    // The name of kingdom (server) `k`: the language text "Kingdom" followed by the number.
    static std::string getServerName(int64_t k);

    // Effects of building levels: the five effect pairs of a record's level row.
    // The city's total of an effect / 100; an altar counts only while it is active.
    static double getTotalEffevtValue(uint32_t effect);
    // The raw sum of an effect over the records of one type (`isAdd` false:
    // the last matching value); the altar always counts.
    static uint32_t getBuildTypeAddEffctNum(uint32_t buildType, uint32_t effectType, bool isAdd = true);
    // The field named `effectType` (such as "effectvalue1") of the level row
    // of the first record of the type at that record's stored level (`lv` is
    // not read); 0 without a record, row or such field.
    static int32_t getBuildTypeEffct(uint32_t type, uint32_t lv, std::string_view effectType);
    // March slots: the raw values of effect 2064 of the buildings and the research.
    static uint32_t getMaxWalkCount();
    // Troops per march of a march type led by a general (type id and level;
    // 0 for none): the player's march capacity raised by the items', the
    // general's and the hero's percent of effect 2127, then for collecting
    // the research's effect 2070 added, for a rally cut to the buildings'
    // effect 2073 and the research's 2073 added.
    static uint32_t getMaxWalkEachTotal(uint32_t type = 0, uint32_t generalId = 0, uint32_t lev = 0);
    // Troops trained at once: the barracks' effect 2054 raised by the total
    // percent of effect 2055.
    static uint32_t getTrainingArmyNum();

    // Upkeep of the records.
    // Keeps the parsed layout file and merges its slots: a known slot takes
    // position and default type, a new one is added at its layout type.
    static void setMapData(std::shared_ptr<rt::XmlTree> cityCfg);
    static void addBuild(uint32_t type, uint32_t index, uint32_t x = 0, uint32_t y = 0);
    // Logout: every slot of the stored layout back to its layout type, a
    // zero id, level 1 and idle, then "cityBuildReset". Nothing without a stored layout.
    static void clearCityData();

    // User actions.
    // Whether a demolition of the type must not go on now: a refusal toast
    // was shown, or a confirmation dialog opened whose YES calls `callBack`.
    // False: the caller may demolish at once.
    static bool verifyDestroy(uint32_t buildType, std::function<void()> callBack);
    // Opens the panel of a tapped slot by "add_panel": for an empty plot the
    // choice of a building (and the slot becomes `CityData::currentIndex`),
    // for a building its panel with the slot's record.
    static void showBuildUi(uint32_t type, uint32_t index);
};

}  // namespace game
