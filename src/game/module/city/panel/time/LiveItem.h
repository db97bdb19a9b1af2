#pragma once

#include <memory>

#include "game/configs/database/vo/LivenessCfgVo.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JScrollContainer;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
}

namespace game {

class BuildUnit;

// A daily deed of the points page: its title, icon (a picture, or a
// building's when the row names a building type), the points per
// completion, the count so far out of the most counted, and a done mark.
// A deed done on the country map leads out there when tapped.
class LiveItem : public rt::Sprite {
public:
    static constexpr uint32_t LEADS_OUT = 1;

    LiveItem();

    void setData(const std::shared_ptr<const LivenessCfgVo>& row);
    const std::shared_ptr<const LivenessCfgVo>& data() const { return _row; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _count; }
    const std::shared_ptr<engine::JTextField>& pointText() const { return _point; }
    bool doneShown() const;
    // The building picture of a row whose catalog is a building type; hidden otherwise.
    const std::shared_ptr<BuildUnit>& buildUnit() const { return _unit; }

    // The grid that holds the cell: a touch that scrolled it is no tap.
    std::weak_ptr<engine::JScrollContainer> container;
    // A leading-out deed's tap: every panel closes and the bottom bar's
    // switch takes the player out to the country map.
    void onTap();

    void dispose() override;

private:
    void showIcon(const LivenessCfgVo& row);
    void fitUnit();
    void listenTap();

    std::shared_ptr<const LivenessCfgVo> _row;
    std::shared_ptr<rt::Image> _bg;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<BuildUnit> _unit;
    std::shared_ptr<engine::JTextField> _point;
    std::shared_ptr<engine::JTextField> _count;
    std::shared_ptr<rt::Sprite> _done;
    rt::ScopedListener _unitListener;
    bool _tapListened = false;
};

}  // namespace game
