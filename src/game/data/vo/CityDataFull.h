#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/data/vo/BuildDataVo.h"
#include "runtime/codec/XmlTree.h"

namespace game {

// The city being played; created once and reused across logins.
class CityDataFull {
public:
    uint32_t cityId = 0;
    std::string cityName;
    // One record per building slot, found by `index`.
    std::vector<BuildDataVo> buildData;
    // The city layout file and, inside it, its wall segments and top decorations.
    std::shared_ptr<rt::XmlTree> cityCfg;
    std::vector<pugi::xml_node> wallData;
    std::vector<pugi::xml_node> mapTop;

    // The slot with that layout index, or null.
    BuildDataVo* getBuildByIndex(uint32_t index);
    // The built building with that id, or null; an empty (zero) id finds nothing.
    BuildDataVo* getBuildById(const UInt64& id);
};

}  // namespace game
