/*
 * Gives dialogs a common frame, tap wiring and a height limit. The listeners are returned or
 * appended to the caller's vector, so the caller decides how long a tap stays connected.
 */
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/customUI/alert/AlertRender.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/button/CloseButton.h"

namespace game {

rt::ScopedListener MapAlertFrame::build(rt::DisplayObjectContainer& dialog, double width, double height,
                                        std::function<void()> onClose) {
    // Added before the close button, so that the button is drawn above it.
    auto bg = engine::ViewBaseSkin::create<JAlertBg>(width, height);
    dialog.addChild(bg);
    auto close = std::make_shared<CloseButton>();
    close->setX(width - close->width() - 4);
    close->setY(4);
    dialog.addChild(close);
    return close->addEventListener(rt::PackButton::TRIGGERED, [onClose = std::move(onClose)](rt::Event&) {
        if (onClose) onClose();
    });
}

void MapAlertFrame::onTap(const rt::DisplayObjectPtr& button, std::vector<rt::ScopedListener>& listeners,
                          std::function<void()> onTap) {
    listeners.emplace_back(
        button->addEventListener(rt::PackButton::TRIGGERED, [onTap = std::move(onTap)](rt::Event&) {
            if (onTap) onTap();
        }));
}

void MapAlertFrame::wire(const std::shared_ptr<engine::JButton>& button, double x, double y,
                         rt::DisplayObjectContainer& dialog, std::vector<rt::ScopedListener>& listeners,
                         std::function<void()> onTap) {
    button->setX(x);
    button->setY(y);
    dialog.addChild(button);
    MapAlertFrame::onTap(button, listeners, std::move(onTap));
}

void MapAlertFrame::fitStage(AlertRender& dialog) {
    constexpr double MARGIN = 10;
    const double room = engine::JAlert::stageHeight() - 2 * MARGIN;
    // A stage of 20 or less leaves no room, and the dialog then keeps its size, as does one that
    // already fits.
    if (!(room > 0) || dialog.renderHeight() <= room) return;
    // One factor for both axes keeps the proportions. On a stage 820 high the room is 800, so a
    // dialog of 600 by 1000 is scaled by 0.8 and reads as 480 by 800.
    const double scale = room / dialog.renderHeight();
    dialog.setScaleX(scale);
    dialog.setScaleY(scale);
    dialog.setRenderWidth(dialog.renderWidth() * scale);
    dialog.setRenderHeight(room);
}

}  // namespace game
