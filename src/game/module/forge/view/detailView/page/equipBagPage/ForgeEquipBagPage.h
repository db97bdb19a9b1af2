#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonGroup;
}

namespace game {

class ForgeEquipBagDetailPage;

// The equipment bag: "all" and the seven kinds as tabs over the grid.
class ForgeEquipBagPage : public engine::ViewBaseSkin {
public:
    static constexpr double TAB_HEIGHT = 50;
    static constexpr size_t TABS = 8;

    // The tab row is `width` + 84 wide, overhanging the grid on the right, unless `tabRoom` (above 0)
    // leaves less: a narrow stage has no room for the overhang.
    ForgeEquipBagPage(double width, double height, double tabRoom = 0);
    static constexpr double TAB_OVERHANG = 84;
    // The tab group's own gap between its tabs.
    static constexpr int TAB_GAP = 5;

    const std::shared_ptr<ForgeEquipBagDetailPage>& grid() const { return _grid; }
    const std::shared_ptr<engine::JTabButtonGroup>& tabs() const { return _tabs; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<engine::JTabButtonGroup> _tabs;
    std::shared_ptr<ForgeEquipBagDetailPage> _grid;
    rt::ScopedListener _tabListener;
    double _tabRoom = 0;
};

}  // namespace game
