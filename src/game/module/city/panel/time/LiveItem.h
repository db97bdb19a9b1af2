#pragma once

#include <memory>

#include "game/configs/database/vo/LivenessCfgVo.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
}

namespace game {

// A daily deed of the points page: its title, icon, the points per
// completion, the count so far out of the most counted, and a done mark.
class LiveItem : public rt::Sprite {
public:
    LiveItem();

    void setData(const std::shared_ptr<const LivenessCfgVo>& row);
    const std::shared_ptr<const LivenessCfgVo>& data() const { return _row; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _count; }
    bool doneShown() const;

private:
    std::shared_ptr<const LivenessCfgVo> _row;
    std::shared_ptr<rt::Image> _bg;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _point;
    std::shared_ptr<engine::JTextField> _count;
    std::shared_ptr<rt::Sprite> _done;
};

}  // namespace game
