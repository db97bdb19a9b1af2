#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "game/module/hospital/logic/TreatmentPlan.h"
#include "game/module/hospital/view/HospitalItem.h"

namespace engine {
class JTextField;
}

namespace game {

// The scrolling grid of the wounded troops (or, with `isArmy` false, the
// damaged traps), one tile per kind, four to a row, and the plan's per-row
// values. Every rebuild starts the plan again from the store and
// dispatches, bubbling, "change" with a `Change`; a tap on a tile (not the
// end of a scroll) dispatches, bubbling, "jnameitem cilck" with its
// `HospitalItem::Tap`.
class HospitalPage : public engine::JScrollContainer {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr int TILES_PER_ROW = 4;
    static constexpr double EDGE = 25;

    struct Change {
        uint64_t recoverNum = 0;
        uint64_t allNum = 0;
    };

    // Empty until the owner, listening, calls `update`.
    HospitalPage(double width, double height, bool isArmy = true);

    // Rebuilds the tiles and the plan from the store.
    void update();

    const std::vector<std::shared_ptr<HospitalItem>>& list() const { return _list; }
    TreatmentPlan& plan() { return _plan; }
    const TreatmentPlan& plan() const { return _plan; }
    uint64_t totalRecoverNum() const { return _totalRecoverNum; }
    uint64_t totalAllNum() const { return _totalAllNum; }
    bool isArmy() const { return _isArmy; }
    const std::shared_ptr<engine::JTextField>& emptyText() const { return _emptyText; }

    void dispose() override;

private:
    void removeTiles();

    double _pageWidth;
    bool _isArmy;
    TreatmentPlan _plan;
    std::vector<std::shared_ptr<HospitalItem>> _list;
    std::shared_ptr<engine::JTextField> _emptyText;
    uint64_t _totalRecoverNum = 0;
    uint64_t _totalAllNum = 0;
};

}  // namespace game
