/*
 * Makes the small display parts that list rows are put together from, and recolours row texts to
 * suit their background. Texts and bands are set untouchable, which leaves the tap to the ground
 * from touchArea.
 */
#include "game/module/more/view/MoreRowParts.h"

#include "engine/display/JTextField.h"
#include "game/customUI/others/TitleYellow.h"
#include "runtime/display/Quad.h"

namespace game {

std::shared_ptr<engine::JTextField> MoreRowParts::text(double width, double height, double fontSize,
                                                       uint32_t colour, rt::HAlign align) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", colour);
    field->setFontSize(fontSize);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

std::shared_ptr<TitleYellow> MoreRowParts::band(double width, double height) {
    auto band = std::make_shared<TitleYellow>(width, height);
    band->setLineBo(false);
    band->setTouchable(false);
    return band;
}

std::shared_ptr<rt::DisplayObject> MoreRowParts::touchArea(double width, double height) {
    auto ground = std::make_shared<rt::Quad>(width, height, 0x000000);
    // Alpha 0 hides the black fill while the quad keeps its full size as a touch surface.
    ground->setAlpha(0);
    return ground;
}

void MoreRowParts::colourFor(bool onBand, std::initializer_list<engine::JTextField*> texts) {
    // Null texts are skipped, so a row may pass fields it has not created.
    for (engine::JTextField* text : texts)
        if (text) text->setColor(onBand ? DARK : LIGHT);
}

}  // namespace game
