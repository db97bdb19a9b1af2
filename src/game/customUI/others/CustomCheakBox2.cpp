/*
 * Builds the row's background, check box and label during initialization, placing both controls
 * from the size of the unchecked picture.
 */
#include "game/customUI/others/CustomCheakBox2.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/controls/Check.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double CHECK_LEFT = 20;
constexpr double LABEL_GAP = 10;

}  // namespace

void CustomCheakBox2::initilize() {
    addChild(engine::SkinAssets::s9("s9_mailListBg1", _viewWidth, _viewHeight));
    auto normal = engine::SkinAssets::image("img_mailCheak2");
    double checkWidth = normal->width(), checkHeight = normal->height();
    _check = std::make_shared<rt::Check>();
    _check->setDefaultSkin(normal);
    _check->setSelectedIcon(engine::SkinAssets::image("img_mailCheak1"));
    _check->setSize(checkWidth, checkHeight);
    _check->setX(CHECK_LEFT);
    _check->setY((_viewHeight - checkHeight) / 2);
    addChild(_check);

    // The label's width leaves out the left margin twice, while its x adds the smaller gap. In a
    // row 300 wide with a check 40 wide it starts at 70, is 220 wide and ends at 290.
    _label =
        std::make_shared<engine::JTextField>(_viewWidth - CHECK_LEFT - checkWidth - CHECK_LEFT, checkHeight);
    _label->setHAlign(rt::HAlign::Left);
    _label->setX(CHECK_LEFT + checkWidth + LABEL_GAP);
    _label->setY((_viewHeight - checkHeight) / 2);
    addChild(_label);
}

void CustomCheakBox2::setHtmlText(const std::string& html) {
    // Before `initilize` there is no label, and the text is dropped rather than kept for later.
    if (_label) _label->setHtmlText(html);
}

}  // namespace game
