#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "buildDetails": the detail page of a building or a research type, keyed by `id`.
class BuildDetailsCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t typeId = 0;
    uint32_t bot = 0;
    std::string name;
    std::string des1;
    std::string des2;
    std::string desDetail;
    uint32_t autoSizeCenter = 0;
    uint32_t infodesCenter = 0;
    std::string rankname0;
    std::string rankname1;
    std::string rankname2;
    std::string rankname3;
    std::string rankname4;
    std::string secList;
    uint32_t autoSizeSecCenter = 0;
    uint32_t infodesSecCenter = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
