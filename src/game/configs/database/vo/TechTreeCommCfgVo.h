#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "techTreeComm": one research, keyed by `id`.
class TechTreeCommCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string name;
    uint32_t maxlevel = 0;
    uint32_t techtype = 0;
    uint32_t precitylev = 0;
    std::string arrows;
    std::string des;
    uint32_t row = 0;
    uint32_t col = 0;
    std::string catalog;
    std::string icon;
    uint32_t showrate = 0;

    const FieldTable& fieldTable() const override;

    // The links to the next researches: ","-separated entries of "_"-separated numbers.
    std::vector<std::vector<uint32_t>> lines() const;
};

}  // namespace game
