#include "game/module/checkPoint/view/CheckPointFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/display/JAlert.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/alert/AlertRender.h"
#include "game/customUI/others/TitleRed.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double INNER_MARGIN = 14, STAGE_MARGIN = 10;

}  // namespace

CheckPointFrame::Parts CheckPointFrame::build(AlertRender& dialog, double width, double height,
                                              const std::string& title, std::function<void()> onClose) {
    if (auto bg = engine::SkinAssets::s9("s9_heroLevBg", width, height)) dialog.addChild(bg);
    Parts parts;
    parts.closeListener = MapAlertFrame::build(dialog, width, height, std::move(onClose));
    if (auto inner =
            engine::SkinAssets::s9("s9_FrameRect", width - 2 * INNER_MARGIN, height - 2 * INNER_MARGIN)) {
        inner->setX(INNER_MARGIN);
        inner->setY(INNER_MARGIN);
        inner->setTouchable(false);
        // Under the close button, over the backgrounds.
        dialog.addChildAt(inner, std::max(0, dialog.numChildren() - 1));
    }
    parts.title = std::make_shared<TitleRed>(title, 300, 300);
    parts.title->setX((width - parts.title->width()) / 2);
    parts.title->setY(TITLE_Y);
    parts.title->setTouchable(false);
    dialog.addChild(parts.title);
    return parts;
}

void CheckPointFrame::fitToStage(AlertRender& dialog, double width, double height) {
    const double stageHeight = engine::JAlert::stageHeight();
    const double stageWidth = engine::JAlert::stageWidth();
    double scale = 1;
    if (!std::isnan(stageHeight) && height > stageHeight - STAGE_MARGIN)
        scale = (stageHeight - STAGE_MARGIN) / height;
    if (!std::isnan(stageWidth) && width * scale > stageWidth - STAGE_MARGIN)
        scale = (stageWidth - STAGE_MARGIN) / width;
    dialog.setScaleX(scale);
    dialog.setScaleY(scale);
    dialog.setRenderWidth(width * scale);
    dialog.setRenderHeight(height * scale);
}

}  // namespace game
