// A city well under way, as the city scene's pictures and the gallery show
// it: most plots built, one upgrade running, the wall.
#pragma once

#include <vector>

#include "CitySceneFixture.h"
#include "game/data/type/BuildType.h"

namespace citytest {

inline std::vector<game::BuildDataVo> builtCity() {
    using game::BuildType;
    std::vector<game::BuildDataVo> records = {CitySceneFixture::record(1, BuildType::FORTRESS, 8),
                                              CitySceneFixture::record(3, BuildType::WATCHTOWER, 4),
                                              CitySceneFixture::record(4, BuildType::TREASURY, 2),
                                              CitySceneFixture::record(54, BuildType::WALL, 3)};
    const uint32_t inner[] = {BuildType::STUDY_SCHOOL, BuildType::BARRACKS,   BuildType::FORGE,
                              BuildType::STORAGE,      BuildType::MANOR,      BuildType::HOSPITAL,
                              BuildType::MARCKET,      BuildType::TRIED_CAMP, BuildType::WAR_HOUSE,
                              BuildType::EMBASSY,      BuildType::BARRACKS,   BuildType::MANOR};
    for (uint32_t i = 0; i < 12; ++i)
        records.push_back(CitySceneFixture::record(5 + i * 2, inner[i], 1 + i % 9));
    const uint32_t outer[] = {BuildType::FARM, BuildType::WOOD_MILL, BuildType::STONE_MILL,
                              BuildType::MINE_MILL, BuildType::GOLD_MINE};
    for (uint32_t i = 0; i < 15; ++i)
        records.push_back(CitySceneFixture::record(29 + i, outer[i % 5], 1 + i % 10));
    records[5].status = 2;  // the barracks is being upgraded
    return records;
}

}  // namespace citytest
