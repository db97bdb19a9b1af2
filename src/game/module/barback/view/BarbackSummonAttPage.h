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
class BarbackSummonAttDeatilPage;
class TwoButtonSlider;

// The information pop-up of one army type, opened by the count pop-up's
// info button: the type's picture and name, four description lines (its
// category, what it counters in green, what counters it in red, the
// counter rule), eight unit values in two columns (held, upkeep, score,
// load; attack, defence, life, speed), the list of what raises it now
// (`BarbackSummonAttDeatilPage`), and a slider from 0 to the held count
// with the chosen count beside it and the disband button, enabled while the
// count is not 0. The training form holds the troops owned and disbands
// them (5086 action 5); the treatment form (`isTreat`) holds `maxNum`
// wounded troops or damaged traps and dismisses or destroys them. Either
// way every pop-over closes after the request, without confirmation.
// Parameters: "width", "height", "armyId", "maxNum", "isTreat".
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
    // The four description lines and the eight values, in the order above.
    const std::vector<std::shared_ptr<engine::JTextField>>& desTexts() const { return _desTexts; }
    const std::vector<std::shared_ptr<engine::JTextField>>& valueTexts() const { return _valueTexts; }
    const std::shared_ptr<BarbackSummonAttDeatilPage>& detail() const { return _detail; }

    void dispose() override;

private:
    void build();
    double buildDescription(double x, double y, double width);
    double buildValues(double y, double width);

    uint32_t _armyId = 0;
    uint32_t _maxNum = 0;
    bool _isTreat = true;
    uint32_t _count = 0;
    // The held count: owned troops, or `maxNum` in treatment.
    uint32_t _held = 0;
    std::shared_ptr<const ArmyTypeCfgVo> _row;
    std::shared_ptr<engine::JIcon> _picture;
    std::shared_ptr<engine::JTextField> _nameText;
    std::shared_ptr<engine::JTextField> _heldText;
    std::shared_ptr<engine::JTextField> _valueText;
    std::vector<std::shared_ptr<engine::JTextField>> _desTexts;
    std::vector<std::shared_ptr<engine::JTextField>> _valueTexts;
    std::shared_ptr<BarbackSummonAttDeatilPage> _detail;
    std::vector<rt::ScopedListener> _listeners;
    bool _settling = false;
};

}  // namespace game
