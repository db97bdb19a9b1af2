#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace game {

// The cemetery's header decoration across the building's info area: the
// side picture at the left, a stretched middle, and the side picture
// mirrored at the right edge.
class CemeteryBg : public engine::BaseSprite {
public:
    static constexpr const char* SIDE = "img_heroDeathBuildInfo";
    static constexpr const char* MIDDLE = "s9_heroDeathBuildInfoMid";

    explicit CemeteryBg(double width);

    void initialize() override;
    void dispose() override;

    const std::shared_ptr<rt::Image>& left() const { return _left; }
    const std::shared_ptr<rt::Scale9Image>& middle() const { return _middle; }
    const std::shared_ptr<rt::Image>& right() const { return _right; }

private:
    double _width;
    std::shared_ptr<rt::Image> _left, _right;
    std::shared_ptr<rt::Scale9Image> _middle;
};

}  // namespace game
