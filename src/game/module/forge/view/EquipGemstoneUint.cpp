/*
 * Draws a gem tile and keeps its texts in place around the picture. The level, count and caption
 * fields are created on demand, and their setters or adders can be called again without making a
 * second field. Changing the skin or adding a text leads to dolayout, which places the texts by
 * the current skin's size.
 */
#include "game/module/forge/view/EquipGemstoneUint.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

constexpr double LEV_WIDTH = 70, NUM_WIDTH = 80, LABEL_HEIGHT = 36, CAPTION_HEIGHT = 30;

double skinWidth(const rt::DisplayObjectPtr& skin) {
    return skin ? skin->width() : 0;
}

double skinHeight(const rt::DisplayObjectPtr& skin) {
    return skin ? skin->height() : 0;
}

std::shared_ptr<engine::JTextField> label(double width, double height, rt::HAlign align) {
    auto text = std::make_shared<engine::JTextField>(width, height, "", 0xFFFFFF, true);
    text->setFontSize(18);
    text->setHAlign(align);
    text->setTouchable(false);
    return text;
}

}  // namespace

// The fields are added before they are set, because setLev and changeTnNum do nothing while their
// field is missing. Without labels, a level or count passed in is therefore not shown.
EquipGemstoneUint::EquipGemstoneUint(const std::string& background, bool labels, uint32_t level,
                                     uint32_t count)
    : EquipUnit(engine::SkinAssets::image(background)), _initLev(labels ? level : 0), _initNum(count) {
    if (!labels) return;
    addLev();
    addNum();
    setLev(_initLev);
    changeTnNum(_initNum);
}

// The field starts hidden and stays so until setLev gets a level other than 0.
void EquipGemstoneUint::addLev() {
    if (_levText) return;
    _levText = label(LEV_WIDTH, LABEL_HEIGHT, rt::HAlign::Left);
    _levText->setVisible(false);
    addChild(_levText);
}

void EquipGemstoneUint::addNum() {
    if (_numText) return;
    _numText = label(NUM_WIDTH, LABEL_HEIGHT, rt::HAlign::Right);
    addChild(_numText);
    dolayout();
}

void EquipGemstoneUint::setLev(uint32_t level) {
    if (!_levText) return;
    _lev = level;
    _levText->setText(languageText("Z_LV") + std::to_string(level));
    _levText->setVisible(level != 0);
}

void EquipGemstoneUint::changeTnNum(uint32_t count) {
    if (!_numText) return;
    _num = count;
    _numText->setText(std::to_string(count));
}

void EquipGemstoneUint::addText(const std::string& text) {
    if (!_txt) {
        _txt = std::make_shared<engine::JTextField>(skinWidth(_skin), CAPTION_HEIGHT, "", 0xFFE27A);
        _txt->setFontSize(18);
        _txt->setTouchable(false);
        addChild(_txt);
    }
    _txt->setText(text);
    dolayout();
}

// The base class swaps the skin first, since the centring needs the new width. A 120 wide
// selection frame on a 100 wide tile lands at x -10, overlapping both sides by 10.
void EquipGemstoneUint::changeSkin(const std::string& name, rt::DisplayObjectPtr object) {
    EquipUnit::changeSkin(name, std::move(object));
    if (_selectSkin) _selectSkin->setX((skinWidth(_skin) - _selectSkin->width()) / 2);
    dolayout();
}

void EquipGemstoneUint::dolayout() {
    EquipUnit::dolayout();
    // The labels stay over the picture.
    if (_levText) addChild(_levText);
    // The count sits in the bottom right corner: on a 120 by 120 skin its 80 by 36 field goes to x
    // 40, y 84. Adding it again moves it to the front.
    if (_numText) {
        _numText->setX(skinWidth(_skin) - NUM_WIDTH);
        _numText->setY(skinHeight(_skin) - LABEL_HEIGHT);
        addChild(_numText);
    }
    if (_txt) {
        _txt->setWidth(skinWidth(_skin));
        _txt->setY(skinHeight(_skin));
    }
}

// Drops the tile's own references before the base class disposes of the rest.
void EquipGemstoneUint::dispose() {
    _levText.reset();
    _numText.reset();
    _txt.reset();
    EquipUnit::dispose();
}

}  // namespace game
