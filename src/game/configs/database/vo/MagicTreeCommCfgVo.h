#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "magicTreeComm": kept by the store and read by nobody, keyed by `id`.
class MagicTreeCommCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string name;
    uint32_t maxlevel = 0;
    uint32_t type = 0;
    uint32_t premagicid1 = 0;
    uint32_t premagicid2 = 0;
    uint32_t premagicid3 = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
