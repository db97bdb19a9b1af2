/*
 * Small stateless builders for the join-alliance dialogs. Each added part goes on top of what the
 * parent already holds, so a panel has to be added before its texts or moved behind them
 * afterwards.
 */
#include "game/module/freeMoney/view/FreeMoneyParts.h"

#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"

namespace game {

double FreeMoneyParts::addLine(rt::Sprite& parent, const std::string& text, double size, uint32_t color,
                               double width, double y, double height) {
    auto field = engine::JTextField::line(width, height, size, color);
    field->setHAlign(rt::HAlign::Center);
    field->setText(text);
    field->setY(y);
    parent.addChild(field);
    // The bottom serves as the next line's y, so calls can be chained: y 0 and height 40 return
    // 40.
    return y + height;
}

rt::DisplayObjectPtr FreeMoneyParts::addPanel(rt::Sprite& parent, double x, double y, double width,
                                              double height) {
    auto panel = engine::SkinAssets::s9("s9_Sekuai2", width, height);
    if (!panel) return nullptr;
    panel->setAlpha(PANEL_ALPHA);
    panel->setX(x);
    panel->setY(y);
    panel->setTouchable(false);
    parent.addChild(panel);
    return panel;
}

void FreeMoneyParts::hideCloseButton(const std::shared_ptr<engine::JButton>& button) {
    // A dialog without a close button passes null, which is accepted.
    if (!button) return;
    button->setVisible(false);
    button->setTouchable(false);
}

}  // namespace game
