/*
 * Describes a city walker row and unpacks its parameter and road texts on request.
 */
#include "game/configs/database/vo/CivilianCfgVo.h"

#include <cmath>
#include "game/configs/database/RowFields.h"

#include "game/configs/database/ConfigTextList.h"

namespace game {

const FieldTable& CivilianCfgVo::fieldTable() const {
    return rowFields<
        CFG_FIELD(CivilianCfgVo, resName), CFG_FIELD(CivilianCfgVo, id), CFG_FIELD(CivilianCfgVo, pivotX),
        CFG_FIELD(CivilianCfgVo, pivotY), CFG_FIELD(CivilianCfgVo, fps), CFG_FIELD(CivilianCfgVo, act),
        CFG_FIELD(CivilianCfgVo, dir), CFG_FIELD(CivilianCfgVo, params), CFG_FIELD(CivilianCfgVo, paths),
        CFG_FIELD(CivilianCfgVo, speed), CFG_FIELD(CivilianCfgVo, roadLoop)>();
}

std::vector<std::string> CivilianCfgVo::getParams() const {
    std::vector<std::string> out;
    // Each piece is built into a std::string of its own, so the result does not depend on params
    // afterwards.
    for (auto part : ConfigTextList::split(params, '_')) out.emplace_back(part);
    return out;
}

std::vector<rt::Point> CivilianCfgVo::getPaths() const {
    std::vector<rt::Point> out;
    for (auto point : ConfigTextList::split(paths, '_')) {
        auto xy = ConfigTextList::split(point, '*');
        // A missing coordinate counts as 0: "10*20_30" gives the points (10, 20) and (30, 0).
        double x = xy.empty() ? 0 : ConfigConvert::parseNumber(xy[0]);
        double y = xy.size() > 1 ? ConfigConvert::parseNumber(xy[1]) : 0;
        // NaN or infinite coordinates become 0 one by one, so the point stays in the road and its
        // other coordinate is kept.
        out.push_back({std::isfinite(x) ? x : 0, std::isfinite(y) ? y : 0});
    }
    return out;
}

}  // namespace game
