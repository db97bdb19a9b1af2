#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/geom/Point.h"

namespace game {

class StepMovie;

// One route line of the map: from `starPoint` to `endPoint` in map pixels,
// its footprints tinted `color` and scrolling `speed` pixels a step; `view`
// is set while the line is realised on the map.
class StepMovieVo {
public:
    explicit StepMovieVo(rt::Point starPoint = {}, rt::Point endPoint = {}, uint32_t speed = 5,
                         uint32_t color = 0xFFFFFF, bool alpha = false)
        : starPoint(starPoint), endPoint(endPoint), speed(speed), color(color), alpha(alpha) {}

    std::string id = "-1";
    std::string ownId;
    rt::Point starPoint;
    rt::Point endPoint;
    uint32_t speed = 5;
    uint32_t color = 0xFFFFFF;
    // The footprints fade in at the start and out at the end.
    bool alpha = false;

    const std::shared_ptr<StepMovie>& view() const { return _view; }
    void setView(std::shared_ptr<StepMovie> value) { _view = std::move(value); }
    bool hasView() const { return _view != nullptr; }

private:
    std::shared_ptr<StepMovie> _view;
};

}  // namespace game
