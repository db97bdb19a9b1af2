#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"

namespace engine {
class JTextField;
}

namespace game {

// The detail pop-up of one research: its name and stored level, the effect
// reached so far (summed over the levels up to the stored one) and what the
// next level adds (that level alone; no line at the last level).
// Parameters: "width", "height", "techId".
class AcdemyDeatialSuspend : public SuspendRender {
public:
    AcdemyDeatialSuspend();

    void showRender(const std::any& data) override;

    uint32_t techId() const { return _techId; }
    const std::vector<std::shared_ptr<engine::JTextField>>& lines() const { return _lines; }

    void dispose() override;

private:
    void addLine(const std::string& text, uint32_t colour, double size);

    uint32_t _techId = 0;
    double _lineY = 0;
    std::vector<std::shared_ptr<engine::JTextField>> _lines;
};

}  // namespace game
