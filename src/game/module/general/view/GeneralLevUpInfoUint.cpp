/*
 * Draws a title band with two texts over a picture, and builds the common frame of the dialogs
 * that carry it. An instance holds just the picture and the texts; the static crown adds the
 * background, line and buttons to the given dialog as well and hands the band back for the caller
 * to word. The picture can be exchanged later without touching the texts.
 */
#include "game/module/general/view/GeneralLevUpInfoUint.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/alert/AlertRender.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/net/core/LanguageText.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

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
    // The text is 40 narrower than the band and starts at 20, which leaves equal margins on both
    // sides.
    _info = std::make_shared<engine::JTextField>(width - 40, 60, "", 0xFFFFFF);
    _info->setFontSize(20);
    _info->setX(20);
    _info->setY(82);
    _info->setTouchable(false);
    addChild(_info);
}

// Index 0 puts the picture behind the texts, also when it is exchanged after they were added.
// Returns null, with nothing added, when there is no such picture.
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
    // The new picture is placed before the old one is removed, so a missing failure picture leaves
    // the band as it was.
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

// Children are added from back to front: the background first, the buttons last. The caller owns
// `listeners` and must clear it before the dialog goes, since the handlers hold the dialog by
// reference.
std::shared_ptr<GeneralLevUpInfoUint> GeneralLevUpInfoUint::crown(
    AlertRender& dialog, double width, double height, double bandX, double lineBottom,
    const std::string& confirm, std::vector<rt::ScopedListener>& listeners) {
    constexpr double BAND_ABOVE = 40, LINE_MARGIN = 30, BUTTON_WIDTH = 200, BUTTON_HEIGHT = 60;
    constexpr uint32_t LINE_COLOUR = 0x49200C;
    if (auto bg = engine::SkinAssets::s9("s9_generalsLevUpBg", width, height)) dialog.addChild(bg);
    auto band = std::make_shared<GeneralLevUpInfoUint>();
    band->setX(bandX);
    band->setY(-BAND_ABOVE);
    dialog.addChild(band);
    auto line = std::make_shared<rt::Quad>(width - 2 * LINE_MARGIN, 2, LINE_COLOUR);
    line->setX(LINE_MARGIN);
    line->setY(height - lineBottom);
    dialog.addChild(line);
    auto confirmButton = std::make_shared<GreenButton>(confirm, BUTTON_WIDTH, BUTTON_HEIGHT);
    confirmButton->setX((width - BUTTON_WIDTH) / 2);
    // Centres the button in the strip under the line. With height 530 and lineBottom 130 the line
    // is at 400 and the button at 400 + (130 - 60) / 2 = 435.
    confirmButton->setY(height - lineBottom + (lineBottom - BUTTON_HEIGHT) / 2);
    dialog.addChild(confirmButton);
    auto closeButton = std::make_shared<CloseButton>();
    closeButton->setX(width - closeButton->width() - 4);
    closeButton->setY(4);
    dialog.addChild(closeButton);
    for (const rt::DisplayObjectPtr& button :
         {rt::DisplayObjectPtr(confirmButton), rt::DisplayObjectPtr(closeButton)})
        listeners.emplace_back(
            button->addEventListener(rt::PackButton::TRIGGERED, [&dialog](rt::Event&) { dialog.close(); }));
    return band;
}

}  // namespace game
