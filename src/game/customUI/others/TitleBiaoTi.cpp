/*
 * Stacks a heading's parts as children in the constructor, background first, then bar, then text,
 * so that the text draws over both. The field is kept in `_txt`, through which the other methods
 * read and change it. Picture and bar are laid out once and do not follow a new text.
 */
#include "game/customUI/others/TitleBiaoTi.h"

#include <algorithm>
#include <cmath>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/utils/FontColor.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

TitleBiaoTi::TitleBiaoTi(const std::string& text, double bw, double tw,
                         const std::optional<std::string>& imgName) {
    auto background = engine::SkinAssets::image(imgName ? *imgName : DEFAULT_IMAGE);
    background->setWidth(bw);
    addChild(background);
    double inset = imgName ? 0 : 10;
    double height = background->height();
    double textX = 0, textWidth = bw;
    if (tw != 0) {
        auto bar = engine::SkinAssets::s9("s9_titleBg");
        bar->setWidth(tw);
        _titleBgX = std::floor((bw - tw) / 2);
        bar->setX(_titleBgX);
        bar->setY(std::max(0.0, (background->height() - bar->height()) / 2 - inset));
        addChild(bar);
        height = std::max(height, bar->y() + bar->height());
        textX = _titleBgX;
        textWidth = tw;
    }
    // The field starts at y 0, so taking both insets off its height puts its middle level with the
    // bar's. A default picture 60 high and a bar 30 high give a bar y of 15 - 10 = 5 and a text
    // height of 40, both centred at 20.
    _txt = std::make_shared<engine::JTextField>(textWidth, std::max(0.0, height - 2 * inset), text,
                                                FontColor::clor6);
    _txt->setFontSize(22);
    _txt->setX(textX);
    addChild(_txt);
}

std::string TitleBiaoTi::text() const {
    return _txt->text();
}

void TitleBiaoTi::setText(const std::string& value) {
    _txt->setText(value);
}

void TitleBiaoTi::setFontsize(double add) {
    _txt->setFontSize(_txt->fontSize() + add);
}

}  // namespace game
