#pragma once

#include <memory>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/data/vo/map/ServerListVo.h"
#include "runtime/geom/Point.h"

namespace game {

class ServerCell;

// The versus figure before the war: one badge per kingdom on a circle over
// the picture "img_vsBgVs", the first kingdom at the top for three, at the
// upper left for five, on the left otherwise.
class ServerGroup : public engine::ViewBaseSkin {
public:
    ServerGroup();

    // The badges' centres for n kingdoms on a picture of that size.
    static std::vector<rt::Point> centres(size_t n, double width, double height);
    void setNumbOfAll(const std::vector<ServerListVo>& kingdoms);
    const std::vector<std::shared_ptr<ServerCell>>& cells() const { return _cells; }

protected:
    void initilize() override;

private:
    std::vector<std::shared_ptr<ServerCell>> _cells;
};

}  // namespace game
