/*
 * Adapts the title-and-icon row to amounts of money by settling the icon's factory first, then
 * initializing the row and restyling its value text.
 */
#include "game/customUI/others/MoneyText.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/display/Image.h"

namespace game {

MoneyText::MoneyText(double width, const std::string& img, bool noChange)
    : TitleIconText(width, 0, std::nullopt, img, "s9_Sekuai2", false) {
    if (!noChange) {
        // `img` is captured by value because the function outlives the constructor's arguments.
        defatultIconCreateFunc = [img] {
            std::shared_ptr<rt::Image> icon = engine::SkinAssets::image(img);
            icon->setWidth(ICON_WIDTH);
            icon->setHeight(ICON_HEIGHT);
            return icon;
        };
    }
    initialize();
    _valueText->setFontSize(_valueText->fontSize() + 4);
    _valueText->setColor(0xFFFFFF);
}

void MoneyText::setPrice(const std::optional<uint64_t>& price) {
    if (price) {
        setValue(double(*price));
        return;
    }
    // Set directly, not through `setValue`, so that no figure is written where the word goes.
    _value = 0;
    if (_valueText) _valueText->setText(TypeTexts::word("no"));
}

}  // namespace game
