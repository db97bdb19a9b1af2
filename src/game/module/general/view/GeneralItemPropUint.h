#pragma once

#include <cstdint>
#include <memory>

#include "game/module/general/view/AddUpListItem.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JList;
}

namespace game {

class GeneralItem;

// A general's tile with its bonus rows beside it, a list as high as the
// tile; with `upBo` the rows carry the growth badge of the general's star.
class GeneralItemPropUint : public rt::Sprite {
public:
    static constexpr double ROW_HEIGHT = 24, LIST_TOP = 15, FONT_SIZE = 16, GAP = 12;

    explicit GeneralItemPropUint(double width, bool upBo = false);

    const std::shared_ptr<GeneralItem>& generalInfo() const { return _generalInfo; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }
    // The rows of the general's bonuses at that level and star count.
    void updateGeneral(uint32_t generalType, uint32_t level, uint32_t star);
    void clearGeneralItem();

    void dispose() override;

private:
    bool _upBo;
    // What this unit's rows read: the growth their badges show.
    std::shared_ptr<AddUpListItem::Growth> _growth = std::make_shared<AddUpListItem::Growth>();
    std::shared_ptr<GeneralItem> _generalInfo;
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
