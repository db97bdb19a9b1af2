#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/customUI/others/JSkillIcon.h"

namespace game {

class TechTreeCommCfgVo;

// A research in the category tree: its picture and name, its stored level
// on the gauge ("level/max"), a lock while its prerequisites are unmet and
// the max mark at its last level. A tap calls back with the research id.
class AcdemyDeatilItem : public JSkillIcon {
public:
    AcdemyDeatilItem(std::shared_ptr<const TechTreeCommCfgVo> row, std::function<void(uint32_t)> onTap);

    uint32_t techId() const;
    // Draws the research's stored state again.
    void updateState();

    void dispose() override;

protected:
    void initilize() override;
    void onClickHandler() override;

private:
    std::shared_ptr<const TechTreeCommCfgVo> _row;
    std::function<void(uint32_t)> _onTap;
};

}  // namespace game
