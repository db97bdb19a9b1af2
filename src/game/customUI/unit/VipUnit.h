#pragma once

#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"

namespace rt {
class Image;
}

namespace engine {
class JIcon;
}

namespace game {

// A VIP cell: an icon cell on the item background under a mask that shows
// while the level is locked. Taps pass through the mask to the cell, whose
// bubbling "triggered" owners hear on the VipUnit itself.
class VipUnit : public engine::BaseSprite {
public:
    VipUnit();

    void setUrl(const std::string& value);
    void setIsLock(bool value);
    const std::shared_ptr<engine::JIcon>& cell() const { return _cell; }
    const std::shared_ptr<rt::Image>& mask() const { return _mask; }

private:
    std::shared_ptr<engine::JIcon> _cell;
    std::shared_ptr<rt::Image> _mask;
};

}  // namespace game
