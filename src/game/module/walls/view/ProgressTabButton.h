#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JTabButton.h"

namespace game {

class ProgressTime;

// A large tab button with a bar under its label: the bar's centred text
// reads value "/" maximum and its fill is value over maximum (empty while
// the maximum is 0). A new maximum shows at the next value.
class ProgressTabButton : public engine::JTabButton {
public:
    static constexpr const char* NORMAL_SKIN = "s9_tabBtn1Up";
    static constexpr const char* SELECTED_SKIN = "s9_tabBtn1Down";
    static constexpr double BAR_INSET = 40;

    // `inset`: the bar's margin on either side (narrow tabs take less).
    ProgressTabButton(double width, double height, const std::string& label, uint32_t value = 0,
                      uint32_t max = 0, double inset = BAR_INSET);

    void setMax(uint32_t value) { _max = value; }
    uint32_t max() const { return _max; }
    void setValue(uint32_t value);
    uint32_t value() const { return _value; }
    const std::shared_ptr<ProgressTime>& bar() const { return _bar; }

    void dispose() override;

private:
    std::shared_ptr<ProgressTime> _bar;
    uint32_t _value = 0;
    uint32_t _max = 0;
};

}  // namespace game
