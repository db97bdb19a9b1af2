#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/customUI/others/JNameItem.h"

namespace rt {
class Image;
}  // namespace rt

namespace game {

class ArmyTypeCfgVo;

// A unit tile: the army type's name, picture and a count. While the type's
// research has no record, or its record is still being researched, a grey
// cover and a lock lie over it; it still answers taps. Make it with
// `engine::JUnit::create<BarbackItem>(row, onTap)`.
class BarbackItem : public JNameItem {
public:
    struct Tap {
        uint32_t id = 0;
        std::string name;
    };
    using TapCall = std::function<void(const Tap&)>;

    BarbackItem(std::shared_ptr<const ArmyTypeCfgVo> row, TapCall onTap);

    uint32_t id() const;
    bool locked() const { return _locked; }
    const std::shared_ptr<const ArmyTypeCfgVo>& armyRow() const { return _row; }
    // Whether the unit's research allows it (no research needed, or one stored idle).
    static bool techOpen(const ArmyTypeCfgVo& row);

    void dispose() override;

protected:
    void initilize() override;
    void onClickHandler() override;

    std::shared_ptr<const ArmyTypeCfgVo> _row;
    TapCall _onTap;

private:
    bool _locked = false;
    std::shared_ptr<rt::Image> _cover;
    std::shared_ptr<rt::Image> _lock;
};

}  // namespace game
