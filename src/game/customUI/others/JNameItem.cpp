/*
 * Extends an icon cell with a name and a count. Initialization runs the base first, then creates
 * the texts and lays out the cell again now that they exist. The layout stacks everything from the
 * height of the background, and the reported height follows from where the name ends up.
 */
#include "game/customUI/others/JNameItem.h"

#include <cmath>
#include <string>

#include "engine/display/Centering.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double TOP = 10;
constexpr double NAME_HEIGHT = 30;
constexpr uint32_t NAME_COLOR = 0x49200C;
constexpr double NAME_FONT_SIZE = 20;
constexpr uint32_t COUNT_COLOR = 0xFEE9BC;
constexpr double COUNT_FONT_SIZE = 14;

}  // namespace

JNameItem::JNameItem(std::string name)
    : engine::JIcon(engine::SkinAssets::image("img_shibingbg")), _name(std::move(name)) {
    // A reference of its own lets `dispose` release the background whatever the base does with
    // `_skin`.
    _background = _skin;
}

void JNameItem::initilize() {
    engine::JIcon::initilize();
    _nameText = std::make_shared<engine::JTextField>(_skin->width(), NAME_HEIGHT, _name, NAME_COLOR);
    _nameText->setFontSize(NAME_FONT_SIZE);
    addChild(_nameText);
    _countBg = engine::SkinAssets::image("img_shibingshuliangbg");
    _countText =
        std::make_shared<engine::JTextField>(_countBg->width(), _countBg->height(), "99999", COUNT_COLOR);
    _countText->setFontSize(COUNT_FONT_SIZE);
    _countText->setBgSkin(_countBg);
    _countText->setX(engine::halfShift(_skin->width() - _countText->width()));
    addChild(_countText);
    setTouchCallBackFun([this] { onClickHandler(); });
    dolayout();
}

void JNameItem::dolayout() {
    engine::JIcon::dolayout();
    // A layout that runs before `initilize` has made the texts stops here.
    if (!_skin || !_nameText || !_countText) return;
    _skin->setY(TOP);
    if (_icon) _icon->setY(TOP + engine::halfShift(_skin->height() - _icon->height()));
    _nameText->setY(TOP + _skin->height());
    // With a background 80 high and a count 16 high, the name sits at 90 and the count at 64,
    // ending 10 above the name.
    _countText->setY(_nameText->y() - _countText->height() - 10);
    addChild(_countText);  // above the rest
}

void JNameItem::setNumb(uint32_t value) {
    if (_countText) _countText->setText(std::to_string(value));
}

double JNameItem::height() const {
    // Until the name exists the base height stands in; afterwards a background 80 high and a name
    // 30 high give 10 + 80 + 30 = 120.
    if (!_nameText) return engine::JIcon::height();
    return std::trunc(_nameText->y() + _nameText->height());
}

void JNameItem::dispose() {
    // A second call must stop here, before the base is disposed again.
    if (isDisposed()) return;
    engine::JIcon::dispose();
    // The cell made its background and count pieces itself, so it releases them.
    for (const rt::DisplayObjectPtr& part :
         {_background, rt::DisplayObjectPtr(_nameText), rt::DisplayObjectPtr(_countText), _countBg})
        if (part) part->dispose();
    _background.reset();
    _nameText.reset();
    _countText.reset();
    _countBg.reset();
}

}  // namespace game
