/*
 * Stacks a markup text field on an optional background picture and moves the two as one. The field
 * takes its size from the background, or from the fixed plate size when there is none.
 */
#include "game/module/map/city/view/CityBuildName.h"

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr const char* BACKGROUND = "img_CityNameBg";
// The plate's size when the UI pack has no background.
constexpr double PLATE_WIDTH = 150, PLATE_HEIGHT = 30;

}  // namespace

CityBuildName::CityBuildName() {
    setTouchable(false);
    const auto& pack = engine::Pools::swfAssetsManager;
    if (pack && pack->hasElement(BACKGROUND)) _bg = pack->createImage(BACKGROUND);
    const double width = _bg ? _bg->width() : PLATE_WIDTH, height = _bg ? _bg->height() : PLATE_HEIGHT;
    if (_bg) addChild(_bg);
    _field = std::make_shared<engine::JTextField>(width, height, "", 0xffffff);
    // Added after the background so that the text is drawn over it.
    addChild(_field);
}

void CityBuildName::buildName(const std::string& text) {
    _text = text;
    _field->setHtmlText(text);
}

void CityBuildName::moveFloor(double x, double y) {
    // With a field 150 wide and x = 120 the left edge is 120 - 100 = 20, so two thirds of the
    // plate lie left of x.
    const double left = x - _field->width() * 2 / 3;
    if (_bg) {
        _bg->setX(left);
        _bg->setY(y);
    }
    _field->setX(left);
    _field->setY(y);
}

void CityBuildName::dispose() {
    if (_bg) _bg->dispose();
    _field->dispose();
    rt::Sprite::dispose();
}

}  // namespace game
