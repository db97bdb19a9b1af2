/*
 * Draws a progress bar with up to five stages, whose marks are evenly spaced whatever their points
 * are. The constructor builds the parts once; show may then be called repeatedly, and it only
 * moves marks and labels, rewrites texts and sets the gauge. The geometry comes from the static
 * layout, which touches no display object.
 */
#include "game/module/activitys/view/ActivityStageBar.h"

#include <algorithm>
#include <string>

#include "engine/display/Gauge.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/module/activitys/view/ActivityRowParts.h"
#include "runtime/display/Image.h"

namespace game {

ActivityStageBar::Layout ActivityStageBar::layout(const std::array<uint32_t, STAGES>& points,
                                                  uint64_t reached, double barX, double barW,
                                                  double markWidth) {
    Layout out;
    for (uint32_t p : points)
        if (p > 0) ++out.shown;
    // Marks of unused stages gather at the bar's end. With points 100, 200, 300, 0, 0 and a bar
    // from 40, 300 wide, the marks stand at 110, 210, 310 and 310. The division runs only for i
    // below shown, so shown is not zero there.
    for (size_t i = 1; i <= 4; ++i)
        out.marks[i - 1] = i < out.shown ? barX + double(i) / double(out.shown) * barW - MARK_SHIFT
                                         : barX + barW - MARK_SHIFT;
    if (reached == 0 || barW <= 0) return out;
    // Each stage's share ends at its mark's right edge, the fifth at the bar's end.
    double from = barX;
    uint64_t below = 0;
    for (size_t i = 0; i < STAGES; ++i) {
        const double to = i < 4 ? out.marks[i] + markWidth : barX + barW;
        const uint64_t top = points[i];
        if (reached <= top) {
            // Earlier stages were passed, so reached exceeds below and the unsigned difference
            // cannot wrap. In the bar above, with marks 30 wide and 150 points, the second stage
            // runs from 140 to 240, the share is 0.5 and the fill is (140 + 50 - 40) / 300 = 0.5.
            const double share = top > below ? double(reached - below) / double(top - below) : 1;
            // A mark wider than MARK_SHIFT can end beyond the bar, hence the clamp.
            out.fill = std::clamp((from + share * (to - from) - barX) / barW, 0.0, 1.0);
            return out;
        }
        from = to;
        below = top;
    }
    out.fill = 1;
    return out;
}

ActivityStageBar::ActivityStageBar(double width) {
    auto frame = engine::SkinAssets::image("img_activityProgress");
    frame->setWidth(width);
    frame->setTouchable(false);
    addChild(frame);
    _barX = INSIDE;
    _barW = std::max(1.0, width - 2 * INSIDE);
    _gauge = std::make_shared<engine::Gauge>(engine::SkinAssets::image("img_activityProgress_")->texture());
    _gauge->setRatio(1);
    // The gauge scales itself by its ratio: a holder stretches it to the bar's width.
    auto& holder = _holder;
    holder = std::make_shared<rt::Sprite>();
    holder->setX(_barX);
    holder->setY(std::max(0.0, (frame->height() - _gauge->height()) / 2));
    if (_gauge->width() > 0) holder->setScaleX(_barW / _gauge->width());
    holder->setTouchable(false);
    holder->addChild(_gauge);
    addChild(holder);
    // Emptied only after the holder took its scale from the full gauge width.
    _gauge->setRatio(0);
    for (auto& mark : _marks) {
        mark = engine::SkinAssets::image("img_activityBiaoLine");
        mark->setTouchable(false);
        addChild(mark);
    }
    for (size_t i = 0; i < STAGES; ++i) {
        _labels[i] = std::make_shared<rt::Sprite>();
        auto plate = engine::SkinAssets::image("img_activityProgressPoint");
        _labels[i]->addChild(plate);
        _texts[i] = ActivityRowParts::text(plate->width(), plate->height(), 16, ActivityRowParts::WHITE,
                                           rt::HAlign::Center);
        _labels[i]->addChild(_texts[i]);
        _labels[i]->setY(frame->height() + 2);
        _labels[i]->setVisible(false);
        _labels[i]->setTouchable(false);
        addChild(_labels[i]);
    }
    // Runs last because show uses the marks, texts and labels; with no points it hides all labels.
    show({}, 0);
}

double ActivityStageBar::fillWidth() const {
    return _gauge->width() * _holder->scaleX();
}

void ActivityStageBar::show(const std::array<uint32_t, STAGES>& points, uint64_t reached) {
    const double markWidth = _marks[0]->width();
    const Layout at = layout(points, reached, _barX, _barW, markWidth);
    for (size_t i = 0; i < 4; ++i) _marks[i]->setX(at.marks[i]);
    for (size_t i = 0; i < STAGES; ++i) {
        const std::string text = std::to_string(points[i]);
        // Seven digits or more take the smaller font: 999999 stays at 16, 1000000 gets 14.
        _texts[i]->setFontSize(text.size() >= 7 ? 14 : 16);
        _texts[i]->setText(text);
        _labels[i]->setVisible(points[i] > 0);
        const double labelWidth = _labels[i]->width();
        _labels[i]->setX(i < 4 ? at.marks[i] + (markWidth - labelWidth) / 2
                               : _barX + _barW - LAST_LABEL_SHIFT);
    }
    _fill = at.fill;
    _gauge->setRatio(_fill);
}

}  // namespace game
