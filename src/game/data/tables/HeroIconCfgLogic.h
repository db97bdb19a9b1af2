#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/configs/database/vo/HeroIconCfgVo.h"

namespace game {

// Look-ups over the "heroIcon" rows: the portraits of heroes and players.
class HeroIconCfgLogic {
public:
    // The row of that portrait id, or null.
    static std::shared_ptr<const HeroIconCfgVo> icon(uint32_t id);
    // The picture address of a portrait: its row's catalog, "/", icon, the
    // suffix and ".img". An id without a row gives "" and a trace line, as
    // does an address that would leave the asset folders.
    static std::string url(uint32_t id, const std::string& suffix = "");
};

}  // namespace game
