#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class ArmyTypeCfgVo;
class TwoButtonSlider;

// The information pop-up of one unit kind, opened by the count pop-up's
// info button, in its treatment form (`isTreat`): the unit's picture and
// name, the held count (`barBackSkin.hurt`, `maxNum`) and its upkeep, a
// slider from 0 to the held count with the chosen count beside it, and the
// disband button, enabled while the count is not 0. Disbanding dismisses
// that many wounded troops, or destroys that many damaged traps, and closes
// every pop-over. Parameters: "width", "height", "armyId", "maxNum",
// "isTreat". The training form belongs to the barracks and is not built here.
class BarbackSummonAttPage : public SuspendRender {
public:
    BarbackSummonAttPage();

    void showRender(const std::any& data) override;

    uint32_t armyId() const { return _armyId; }
    uint32_t maxNum() const { return _maxNum; }
    uint32_t count() const { return _count; }
    void setCount(uint32_t value);
    // Sends the disband of the chosen count and closes every pop-over.
    void onDisband();
    // The request of a disband (wounded troops) or a destruction (damaged
    // traps) of `number` units of one type: the hospital's, set when it
    // registers its panel. Unset, nothing is sent.
    static inline std::function<void(uint32_t armyId, int32_t number)> disbandWounded;

    std::shared_ptr<TwoButtonSlider> slider;
    std::shared_ptr<engine::JButton> disbandBtn;
    std::shared_ptr<engine::JButton> closeBtn;
    const std::shared_ptr<engine::JTextField>& heldText() const { return _heldText; }
    const std::shared_ptr<engine::JTextField>& valueText() const { return _valueText; }

    void dispose() override;

private:
    void build();

    uint32_t _armyId = 0;
    uint32_t _maxNum = 0;
    bool _isTreat = true;
    uint32_t _count = 0;
    std::shared_ptr<const ArmyTypeCfgVo> _row;
    std::shared_ptr<engine::JIcon> _picture;
    std::shared_ptr<engine::JTextField> _nameText;
    std::shared_ptr<engine::JTextField> _heldText;
    std::shared_ptr<engine::JTextField> _upkeepText;
    std::shared_ptr<engine::JTextField> _valueText;
    std::vector<rt::ScopedListener> _listeners;
    bool _settling = false;
};

}  // namespace game
