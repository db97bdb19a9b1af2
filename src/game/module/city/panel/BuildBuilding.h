#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace rt {
class Scale9Image;
}

namespace game {

class BuildBuildingItem;

// The view of the choice of a building: a header ribbon naming the plot's
// side of the wall, a line and the list of the types that may stand there.
class BuildBuilding : public PanelBaseSkin {
public:
    BuildBuilding();

    // The plot type (100 inside the wall, any other outside).
    void setBuildType(uint32_t plotType);
    std::shared_ptr<BuildBuildingItem> getGrideItem() const;
    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<engine::JTextField>& header() const { return _header; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<rt::Scale9Image> _headerBg;
    std::shared_ptr<engine::JTextField> _header;
    std::shared_ptr<engine::JList> _list;
};

}  // namespace game
