#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/module/treasury/interfaces/Itreasury.h"

namespace engine {
class JList;
}

namespace game {

class BuildDataVo;
class ProgressTime;
class TreasuryItem;

// The treasury's panel view under the building band: the bank plans, one
// row each, and the investment's countdown under the row of its plan. Each
// accepted bank answer redraws it; opening it asks for the investment. The
// rows' states live here, so that rows scrolled into view show them too.
class TreasurySkin : public BuildingBaseSkin, public Itreasury {
public:
    static constexpr double ROW_NARROWING = 20;
    static constexpr double BAR_NARROWING = 165;
    // The countdown's place below the top of its row.
    static constexpr double BAR_BELOW_ROW = 80;

    TreasurySkin();
    ~TreasurySkin() override;

    // The treasury's record, which every row hands to the detail it opens.
    void setBuildData(BuildDataVo* value);
    // The state each plan's row shows since the last refresh.
    int rowState(uint32_t id) const;
    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    void setBuildType(uint32_t value) { _buildType = value; }
    void onHelp() override;
    void update() override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<ProgressTime>& lineTime() const { return _lineTime; }
    std::vector<std::shared_ptr<TreasuryItem>> rows() const;

    void dispose() override;

protected:
    void initialize() override;

private:
    void restore(TreasuryItem& row) const;

    BuildDataVo* _buildData = nullptr;
    std::vector<uint32_t> _ids;
    std::map<uint32_t, int> _rowStates;
    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<ProgressTime> _lineTime;
};

}  // namespace game
