#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/customUI/others/JSkillIcon.h"

namespace game {

class TechTreeCommCfgVo;

// A research in the category tree: its picture (catalog/icon.img when the
// catalog is set) and name, its stored level on the gauge ("level/max"),
// the max mark at its last level. The tree sets its lock look. A tap calls
// back with the node; a node without a callback does nothing.
class AcdemyDeatilItem : public JSkillIcon {
public:
    using TapHandler = std::function<void(AcdemyDeatilItem&)>;

    AcdemyDeatilItem(std::shared_ptr<const TechTreeCommCfgVo> row, TapHandler onTap = {});

    uint32_t techId() const;
    uint32_t row() const;
    uint32_t col() const;
    uint32_t maximum() const;
    const std::string& catalog() const;
    const std::string& iconStr() const;
    const std::shared_ptr<const TechTreeCommCfgVo>& config() const { return _row; }
    // The level last read from the research's record (0 without one).
    uint32_t level() const { return _level; }
    // The node's centre, cut to whole numbers.
    int lineX() const;
    int lineY() const;
    // Reads the research's record again: gauge, text and max mark.
    void updateState();
    // The gauge at value / maximum, with "value/maximum".
    void setValue(uint32_t value);

    void dispose() override;

protected:
    void initilize() override;
    void onClickHandler() override;

private:
    std::shared_ptr<const TechTreeCommCfgVo> _row;
    TapHandler _onTap;
    uint32_t _level = 0;
};

}  // namespace game
