/*
 * Draws an equipment slot by adding a corner arrow and a life text to the base unit. Both are
 * separate from the picture: the arrow can change skin without changing whether it shows, and the
 * life text is kept for reuse when clear() takes it off.
 */
#include "game/module/hero/view/HeroEquipUnit.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

rt::DisplayObjectPtr frame() {
    auto image = engine::SkinAssets::image("img_IconBg");
    if (image) {
        image->setWidth(HeroEquipUnit::SIZE);
        image->setHeight(HeroEquipUnit::SIZE);
    }
    return image;
}

}  // namespace

HeroEquipUnit::HeroEquipUnit() : EquipUnit(frame()) {
    setArrowSkin(PLUS);
}

void HeroEquipUnit::setArrowSkin(const std::string& name) {
    // A skin whose image was not found leaves _arrow null, so asking for the same name again
    // retries the lookup.
    if (name == _arrowSkin && _arrow) return;
    // The visibility carries over to the new image; with no arrow before it, the new one starts
    // hidden.
    const bool shown = arrowBo();
    if (_arrow) _arrow->removeFromParent();
    _arrowSkin = name;
    _arrow = engine::SkinAssets::image(name);
    if (!_arrow) return;
    _arrow->setTouchable(false);
    _arrow->setX(SIZE - _arrow->width());
    _arrow->setY(SIZE - _arrow->height());
    _arrow->setVisible(shown);
    addChild(_arrow);
}

void HeroEquipUnit::setArrowBo(bool value) {
    if (_arrow) _arrow->setVisible(value);
}

bool HeroEquipUnit::arrowBo() const {
    return _arrow && _arrow->visible();
}

void HeroEquipUnit::setLifeText(const std::string& text) {
    if (!_life) {
        _life = std::make_shared<engine::JTextField>(SIZE, 22, "", 0xFFE27A);
        _life->setFontSize(15);
        _life->setHAlign(rt::HAlign::Center);
        _life->setTouchable(false);
        _life->setY(SIZE - 22);
    }
    _life->setText(text);
    // Added on each call because clear() removes the box from its parent but keeps the object.
    addChild(_life);
}

void HeroEquipUnit::clear() {
    EquipUnit::clear();
    if (_life) _life->removeFromParent();
    setArrowSkin(PLUS);
    setArrowBo(false);
}

void HeroEquipUnit::dispose() {
    _arrow.reset();
    _life.reset();
    EquipUnit::dispose();
}

}  // namespace game
