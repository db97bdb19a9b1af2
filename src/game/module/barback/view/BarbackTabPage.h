#pragma once

#include <string>

#include "game/module/barback/view/ArmyTileGrid.h"
#include "game/module/noob/interfaces/INoob.h"

namespace game {

// The barracks' tab of normal troops: the rows from id 1 up to the first
// tactical row. A tap finishes the tutorial's step 103, which points at
// the first tile.
class BarbackTabPage : public ArmyTileGrid, public INoob {
public:
    static constexpr double TOP = 5;

    BarbackTabPage(double width, double height);
    ~BarbackTabPage() override;

    void initView() override;

    std::string noobId() const override { return "step_103"; }
    // Points at the first tile and stops the page scrolling.
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }

    void dispose() override;

protected:
    Take accept(const ArmyTypeCfgVo& row) const override;
    void onTapped(const BarbackItem::Tap& tap) override;

private:
    bool _noobAdded = false;
};

}  // namespace game
