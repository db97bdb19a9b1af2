#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/configs/database/DataBaseVo.h"
#include "runtime/geom/Point.h"

namespace game {

// Table "civilian": one walker of the city scene, keyed by `id`.
class CivilianCfgVo : public DataBaseVo {
public:
    std::string resName;
    uint32_t id = 0;
    int32_t pivotX = 0;
    int32_t pivotY = 0;
    uint32_t fps = 0;
    std::string act;
    std::string dir;
    std::string params;
    std::string paths;
    double speed = std::numeric_limits<double>::quiet_NaN();
    uint32_t roadLoop = 0;

    const FieldTable& fieldTable() const override;

    // The "_"-separated parameters handed to the walker.
    std::vector<std::string> getParams() const;
    // The road: "_"-separated points, each its x and y joined by "*".
    std::vector<rt::Point> getPaths() const;
};

}  // namespace game
