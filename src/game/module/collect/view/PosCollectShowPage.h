#pragma once

#include <cstddef>
#include <memory>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IPosCollect.h"
#include "game/module/collect/view/PosCollectShowPageItem.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace game {

// The bookmarks of one kind in a virtual list, with `collectNo` over an
// empty list. It follows the store through IPosCollect while it lives.
class PosCollectShowPage : public rt::Sprite, public IPosCollect {
public:
    PosCollectShowPage(double width, double height);

    size_t subType() const { return _subType; }
    // The tab index 0 to 2; a new value lists that kind.
    void setSubType(size_t value);
    void updatePos() override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<engine::JTextField>& emptyText() const { return _empty; }

    void dispose() override;

private:
    size_t _subType = 0;
    // What this page's rows read: the tab shown.
    std::shared_ptr<PosCollectShowPageItem::Settings> _rowSettings =
        std::make_shared<PosCollectShowPageItem::Settings>();
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<engine::JTextField> _empty;
    InterFaceRegistration _registration;
};

}  // namespace game
