#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Scale9Image;
}

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class BuildUnit;
class TitleRed;

// The detail of one "task" row: its name as the title, its picture and
// description in a framed block, and its rewards under a ribbon. Read only.
class taskDefailPage : public PanelBaseSkin {
public:
    static constexpr double BLOCK_HEIGHT = 200;
    static constexpr double PICTURE = 130;
    static constexpr double LINE_HEIGHT = 40;

    // Fills the page from the row of that config id (a missing row leaves it empty).
    void type(uint32_t configId);

    const std::shared_ptr<engine::JIcon>& TaskIcon() const { return _taskIcon; }
    const std::shared_ptr<BuildUnit>& buildUnit() const { return _buildUnit; }
    const std::shared_ptr<engine::JTextField>& taskdes() const { return _taskdes; }
    const std::shared_ptr<TitleRed>& awardTitle() const { return _titleYellow; }
    const std::vector<std::shared_ptr<engine::JTextField>>& awardLines() const { return _lines; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void placePicture();
    void placeAwards();

    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<rt::Scale9Image> _bgRect;
    std::shared_ptr<engine::JIcon> _taskIcon;
    std::shared_ptr<BuildUnit> _buildUnit;
    std::shared_ptr<engine::JTextField> _taskdes;
    std::shared_ptr<TitleRed> _titleYellow;
    std::shared_ptr<rt::Sprite> _awardTexSprite;
    std::vector<std::shared_ptr<engine::JTextField>> _lines;
    rt::ScopedListener _buildListener;
};

}  // namespace game
