#pragma once

#include <memory>

#include "runtime/display/Sprite.h"

namespace rt {
class Image;
}

namespace game {

// A curtain strip of a given width: the two edge pictures, mirrored on the
// right, with the middle picture stretched between them when the width holds
// two edges; a narrower strip gives each edge half of it.
class CurtainsPage : public rt::Sprite {
public:
    static constexpr const char* EDGE = "img_activityParoketEdge";
    static constexpr const char* MIDDLE = "img_activityParoketMiddle";

    explicit CurtainsPage(double width);

    const std::shared_ptr<rt::Image>& middle() const { return _middle; }

private:
    std::shared_ptr<rt::Image> _middle;
};

}  // namespace game
