/*
 * Makes a square button whose "?" is enlarged once the base constructor has created the label
 * field.
 */
#include "game/customUI/button/HelpButton.h"

#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/text/TextField.h"

namespace game {

HelpButton::HelpButton() : engine::JButton(engine::SkinAssets::s9("s9_btn_Green", SIZE, SIZE), "?") {
    textField()->setFontSize(LABEL_SIZE);
}

}  // namespace game
