#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetaiSubPageItem.h"

namespace engine {
class JList;
}

namespace game {

// The hub menu under the alliance main page: a virtual list of the hub's
// entries, without the leave entry for the leader (`leader` of
// AllianceViewState). It is rebuilt, never patched.
class AllianceDetailSubPage : public engine::ViewBaseSkin {
public:
    // Row views the list keeps and reuses while scrolling.
    static constexpr uint32_t MAX_ROWS = 5;

    AllianceDetailSubPage(double width, double height) : ViewBaseSkin(width, height) {}

    // Gives the list the entries of the current labels; the rows read their badges again.
    void update();

    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

protected:
    void initilize() override;

private:
    // What this menu's rows read: their width and the labels of the last update.
    std::shared_ptr<AllianceDetaiSubPageItem::Settings> _rowSettings =
        std::make_shared<AllianceDetaiSubPageItem::Settings>();
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
