#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/forge/interfaces/IHeroEquip.h"

namespace engine {
class JTextField;
}

namespace game {

class ArmyTypeCfgVo;
class TitleRed;

// The scrolling list of what raises one army type now, under the ribbon
// "barBackSkin.add": the gems set in the worn equipment, the hero's skills,
// the finished researches, the VIP level's troop bonuses (while VIP is
// active) and the buildings (from barracks level 5), each section under its
// heading and only when it has lines (the VIP heading shows alone too). It
// fills itself once: at once when the equipment list has arrived, else when
// it does (`update`).
class BarbackSummonAttDeatilPage : public engine::JScrollContainer, public IHeroEquip {
public:
    static constexpr uint32_t BARRACKS_LEVEL = 5;
    static constexpr uint32_t HIGH_LEVEL = 21;
    // Entry lines are 350 wide from the headings' left edge, their values in a column right of them.
    static constexpr double LINE_WIDTH = 350;
    static constexpr double VALUE_WIDTH = 100;
    static constexpr double LEFT = 30;

    BarbackSummonAttDeatilPage(double width, double height, std::shared_ptr<const ArmyTypeCfgVo> row);

    // The equipment list arrived or changed: fills the list the first time.
    void update() override;
    bool filled() const { return _filled; }
    // The texts of the list in order: headings, entry names and values.
    std::vector<std::string> texts() const;

    void dispose() override;

private:
    void fill();
    void heading(const std::string& key);
    void line(const std::string& name, const std::string& value = {});
    double lineWidth() const;

    std::shared_ptr<const ArmyTypeCfgVo> _row;
    double _width;
    std::shared_ptr<TitleRed> _title;
    std::vector<std::shared_ptr<engine::JTextField>> _texts;
    double _bottom = 0;
    bool _filled = false;
    InterFaceRegistration _registration;
};

}  // namespace game
