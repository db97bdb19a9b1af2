/*
 * Stacks a title ribbon and rows of label and value cells into a sprite supplied by the caller. A
 * running `y` moves down past each piece and is returned with a gap added, so passing the result
 * to the next call puts the next block below. Bands are added before the texts of their row so
 * that they lie behind them.
 */
#include "game/customUI/others/DetailBlocks.h"

#include <cmath>

#include "engine/display/JTextField.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/others/TitleYellow.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr double HALF_GAP = 10;
constexpr double FONT_SIZE = 20;
constexpr double TITLE_GAP = 6;
constexpr double BLOCK_GAP = 10;
// Dark on the yellow band.
constexpr uint32_t ON_BAND = 0x49200C;

std::shared_ptr<engine::JTextField> cell(double width, const std::string& text, rt::HAlign align,
                                         uint32_t colour) {
    auto field = std::make_shared<engine::JTextField>(width, DetailBlocks::LINE_HEIGHT, text, colour);
    field->setFontSize(FONT_SIZE);
    field->setHAlign(align);
    field->setVAlign(rt::VAlign::Center);
    field->setTouchable(false);
    return field;
}

}  // namespace

double DetailBlocks::stack(rt::Sprite& into, double width, double y, const std::string& title,
                           const std::vector<DetailLine>& lines, const DetailStyle& style) {
    const double margin = style.margin;
    const double rowWidth = width - 2 * margin;
    auto ribbon = std::make_shared<TitleRed>(title, rowWidth, rowWidth / 2);
    ribbon->setX(margin);
    ribbon->setY(y);
    into.addChild(ribbon);
    y += ribbon->height() + TITLE_GAP;
    const double top = y;
    // Each cell stops `HALF_GAP` short of the centre. For a width of 400 and a margin of 10 the
    // cells are 180 wide: the label spans 10 to 190 and the value 210 to 390.
    const double cellWidth = width / 2 - margin - HALF_GAP;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Even indexes carry a band, and the text colour must follow the same test to stay
        // readable on its ground.
        const bool banded = i % 2 == 0;
        if (banded) {
            auto band = std::make_shared<TitleYellow>(rowWidth, LINE_HEIGHT);
            band->setX(margin);
            band->setY(y);
            band->setTouchable(false);
            into.addChild(band);
        }
        const uint32_t colour = banded ? ON_BAND : style.offBandColour;
        auto label = cell(cellWidth, lines[i].label, rt::HAlign::Right, colour);
        label->setX(margin);
        label->setY(y);
        into.addChild(label);
        auto value = cell(cellWidth, lines[i].value, rt::HAlign::Left, colour);
        value->setX(width / 2 + HALF_GAP);
        value->setY(y);
        into.addChild(value);
        y += LINE_HEIGHT;
    }
    // With no lines `y` still equals `top`, so no separator is made. Three lines give it a length
    // of 150, and the quarter turn stands it upright between the columns.
    if (y > top) {
        auto separator = std::make_shared<Jline>(y - top);
        separator->setRotation(M_PI / 2);
        separator->setX(width / 2 + 2);
        separator->setY(top);
        separator->setTouchable(false);
        into.addChild(separator);
    }
    return y + BLOCK_GAP;
}

}  // namespace game
