#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "configText": one text template that the server refers to by number, keyed by `id`.
class ConfigTextCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string text;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
