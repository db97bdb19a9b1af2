/*
 * Answers questions about slots from the parsed layout and the static building rows, keeping no
 * state of its own.
 */
#include "game/module/map/city/view/CityPlots.h"

#include "game/data/CityData.h"
#include "game/data/type/BuildType.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/module/map/city/view/CitySceneAssets.h"
#include "runtime/codec/XmlTree.h"

namespace game {

bool CityPlots::isPlot(uint32_t type) {
    return type == BuildType::CITY_INSIDE_BLANK || type == BuildType::CITY_OUTSIDE_BLANK;
}

bool CityPlots::drawn(const BuildDataVo& record) {
    return record.id != UInt64() || isPlot(record.type);
}

bool CityPlots::labelled(const BuildDataVo& record) {
    // Slots outside the layout are refused first, so the static row is looked up for layout slots
    // alone.
    if (!inLayout(record.index)) return false;
    const uint32_t type = CitySceneAssets::commonType(record);
    return type != BuildType::CEMETERY && type != BuildType::ALTAR && type != BuildType::PRISON;
}

bool CityPlots::inLayout(uint32_t index) {
    const auto& city = CityData::cityDataFull;
    // Until the layout is parsed no slot counts as part of it, which makes labelled false as well.
    if (!city || !city->cityCfg) return false;
    for (pugi::xml_node build : city->cityCfg->root().children("build"))
        for (pugi::xml_node item : build.children("item"))
            if (item.attribute("index").as_uint() == index) return true;
    return false;
}

}  // namespace game
