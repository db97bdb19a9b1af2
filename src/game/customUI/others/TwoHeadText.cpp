/*
 * Lays two white text fields over one background, each as large as the whole view, so long texts
 * can run into each other in the middle.
 */
#include "game/customUI/others/TwoHeadText.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"

namespace game {

void TwoHeadText::initilize() {
    addChild(engine::SkinAssets::s9("s9_Sekuai2", _viewWidth, _viewHeight));
    left = std::make_shared<engine::JTextField>(_viewWidth, _viewHeight, "", 0xFFFFFF);
    left->setHAlign(rt::HAlign::Left);
    right = std::make_shared<engine::JTextField>(_viewWidth, _viewHeight, "", 0xFFFFFF);
    right->setHAlign(rt::HAlign::Right);
    addChild(left);
    addChild(right);
}

}  // namespace game
