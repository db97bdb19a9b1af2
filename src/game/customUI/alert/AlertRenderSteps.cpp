/*
 * Stateless helpers that work on the parts and sizes their caller passes in. Null parts and null
 * parameters are skipped, so a render can call them before all its parts exist.
 */
#include "game/customUI/alert/AlertRenderSteps.h"

#include <algorithm>

#include "engine/display/JButton.h"
#include "engine/display/RenderParams.h"
#include "engine/display/STextField.h"
#include "runtime/display/Sprite.h"

namespace game {

// The height of 10 is just a start, as the field sizes itself vertically.
std::shared_ptr<engine::STextField> AlertRenderSteps::messageField(double size) {
    auto field = std::make_shared<engine::STextField>(300, 10, "", "Verdana", size, 0x49200C);
    field->setAutoSize(rt::AutoSize::Vertical);
    field->setHAlign(rt::HAlign::Left);
    field->setVAlign(rt::VAlign::Top);
    field->setTouchable(false);
    return field;
}

void AlertRenderSteps::putAbove(rt::Sprite& render, const rt::DisplayObjectPtr& part,
                                const rt::DisplayObjectPtr& below) {
    if (!part) return;
    // Taken out first so that the index of `below` is read without it: with `part` at 0 and
    // `below` at 1, `below` drops to 0 and `part` returns at 1.
    if (part->parent() == &render) render.removeChild(part.get());
    int index = below ? render.getChildIndex(below.get()) + 1 : 0;
    render.addChildAt(part, std::max(0, index));
}

bool AlertRenderSteps::takeContents(const std::any& data, rt::Sprite& contentArea, double& renderWidth) {
    // The cast matches the exact type, so a shared pointer to a derived class must be converted to
    // `rt::DisplayObjectPtr` before it is stored in the `std::any`.
    const auto* contents = std::any_cast<rt::DisplayObjectPtr>(&data);
    if (!contents || !*contents) return false;
    contentArea.addChild(*contents);
    renderWidth = std::max((*contents)->width(), renderWidth);
    return true;
}

void AlertRenderSteps::takeSize(const engine::RenderParams* params, double& renderWidth,
                                double& renderHeight) {
    if (!params) return;
    // Zero counts as not given and leaves the caller's value.
    if (double height = params->number("renderHeight"); height != 0) renderHeight = height;
    if (double width = params->number("renderWidth"); width != 0) renderWidth = width;
}

void AlertRenderSteps::placeCloseButton(const std::shared_ptr<engine::JButton>& closeBtn,
                                        double renderWidth) {
    if (!closeBtn) return;
    // At a render width of 600 a button 60 wide starts at 555 and reaches 15 past the right edge.
    closeBtn->setX(renderWidth - closeBtn->width() + 15);
    closeBtn->setY(-25);
}

void AlertRenderSteps::sizeBackground(const rt::DisplayObjectPtr& bg, double width, double height) {
    if (!bg) return;
    bg->setWidth(width);
    bg->setHeight(height);
}

}  // namespace game
