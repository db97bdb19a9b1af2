#include "game/module/general/view/GeneralLevUpInfoUint.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"

namespace game {

GeneralLevUpInfoUint::GeneralLevUpInfoUint() {
    const double width = WIDTH;
    _band = placeBand(BAND);
    _des = std::make_shared<engine::JTextField>(width, 60, languageText("general.congratulations"), 0xFFE38A);
    _des->setFontSize(34);
    _des->setBold(true);
    _des->setY(20);
    _des->setTouchable(false);
    addChild(_des);
    _info = std::make_shared<engine::JTextField>(width - 40, 60, "", 0xFFFFFF);
    _info->setFontSize(20);
    _info->setX(20);
    _info->setY(82);
    _info->setTouchable(false);
    addChild(_info);
}

std::shared_ptr<rt::Image> GeneralLevUpInfoUint::placeBand(const char* picture) {
    auto band = engine::SkinAssets::image(picture);
    if (!band) return nullptr;
    band->setWidth(WIDTH);
    band->setHeight(HEIGHT);
    band->setTouchable(false);
    addChildAt(band, 0);
    return band;
}

void GeneralLevUpInfoUint::changeFailSkin() {
    auto fail = placeBand(FAIL_BAND);
    if (!fail) return;
    if (_band) _band->removeFromParent(true);
    _band = fail;
}

void GeneralLevUpInfoUint::setInfoTextColor(uint32_t value) {
    _info->setColor(value);
}

void GeneralLevUpInfoUint::setInfoTextSize(double value) {
    _info->setFontSize(value);
}

void GeneralLevUpInfoUint::setDesTextValue(const std::string& value) {
    _des->setText(value);
}

void GeneralLevUpInfoUint::setInfoTextValue(const std::string& value) {
    _info->setText(value);
}

}  // namespace game
