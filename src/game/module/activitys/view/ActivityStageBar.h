#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "runtime/display/Sprite.h"

namespace rt {
class Image;
}

namespace engine {
class Gauge;
class JTextField;
}  // namespace engine

namespace game {

// The detail's bar of the five point stages: four marks, a label per stage
// with points and the fill of the player's points, which runs from stage to
// stage at its own pace between the marks.
class ActivityStageBar : public rt::Sprite {
public:
    static constexpr size_t STAGES = 5;
    static constexpr double INSIDE = 40;  // the gauge's inset at each end
    static constexpr double MARK_SHIFT = 30;
    static constexpr double LAST_LABEL_SHIFT = 46;

    // Where the marks stand and how far the fill reaches, for a bar from
    // `barX`, `barW` wide.
    struct Layout {
        size_t shown = 0;               // the stages with points
        std::array<double, 4> marks{};  // each mark's left edge
        double fill = 0;                // the fill's share of the bar, 0 to 1
    };
    // `markWidth` is a mark's width (its right edge ends a stage's share).
    static Layout layout(const std::array<uint32_t, STAGES>& points, uint64_t reached, double barX,
                         double barW, double markWidth);

    explicit ActivityStageBar(double width);

    void show(const std::array<uint32_t, STAGES>& points, uint64_t reached);

    double barX() const { return _barX; }
    double barW() const { return _barW; }
    double fill() const { return _fill; }
    // How wide the fill is drawn on the bar.
    double fillWidth() const;
    const std::array<std::shared_ptr<rt::Image>, 4>& marks() const { return _marks; }
    const std::array<std::shared_ptr<rt::Sprite>, STAGES>& labels() const { return _labels; }
    const std::array<std::shared_ptr<engine::JTextField>, STAGES>& labelTexts() const { return _texts; }

private:
    double _barX = 0;
    double _barW = 0;
    double _fill = 0;
    std::shared_ptr<rt::Sprite> _holder;
    std::shared_ptr<engine::Gauge> _gauge;
    std::array<std::shared_ptr<rt::Image>, 4> _marks;
    std::array<std::shared_ptr<rt::Sprite>, STAGES> _labels;
    std::array<std::shared_ptr<engine::JTextField>, STAGES> _texts;
};

}  // namespace game
