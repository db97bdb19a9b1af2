/*
 * Draws a text plate whose background follows the size of its text, with a level icon built only
 * on demand. Both parts start at the first size; `setBuildName` then fits the background to the
 * measured text. The font size must therefore be set before the name, as `setBuildSize` leaves the
 * background alone.
 */
#include "game/module/map/country/view/CountryBuildName.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr double DEFAULT_SIZE = 20;

}  // namespace

CountryBuildName::CountryBuildName() {
    setTouchable(false);
    _bg = std::make_shared<rt::Quad>(FIRST_WIDTH, FIRST_HEIGHT, 0x000000);
    _bg->setAlpha(0.5);
    addChild(_bg);
    _name = std::make_shared<engine::JTextField>(FIRST_WIDTH, FIRST_HEIGHT, "", WHITE);
    _name->setFontSize(DEFAULT_SIZE);
    _name->setAutoSize(rt::AutoSize::Both);
    addChild(_name);
}

void CountryBuildName::setBuildSize(double size) {
    _name->setFontSize(size);
}

void CountryBuildName::setBuildName(const std::string& html) {
    _html = html;
    _name->setHtmlText(html);
    _bg->setWidth(_name->width());
    _bg->setHeight(_name->height());
}

void CountryBuildName::isRebelArmyLevel(uint32_t level) {
    // Icon and number are built at the first call, even one with level 0, and reused afterwards.
    if (!_levelIcon) {
        const auto& pack = engine::Pools::swfAssetsManager;
        _levelIcon = pack && pack->hasElement(LEVEL_ICON) ? pack->createImage(LEVEL_ICON)
                                                          : std::make_shared<rt::Image>(nullptr);
        // The icon is centred on x = 0 and on the first height of 32: a 40 by 20 icon stands at
        // -20, 6.
        _levelIcon->setX(-std::floor(_levelIcon->width() / 2));
        _levelIcon->setY(std::floor((FIRST_HEIGHT - _levelIcon->height()) / 2));
        addChild(_levelIcon);
        // An image without a texture may have no size; the field is still at least 1 by 1.
        _levelText = std::make_shared<engine::JTextField>(std::max(1.0, _levelIcon->width()),
                                                          std::max(1.0, _levelIcon->height()), "", WHITE);
        _levelText->setX(_levelIcon->x());
        _levelText->setY(_levelIcon->y());
        addChild(_levelText);
    }
    _isRebel = level > 0;
    _levelIcon->setVisible(_isRebel);
    _levelText->setVisible(_isRebel);
    _levelText->setText(_isRebel ? std::to_string(level) : "");
    // The name begins at the icon's right edge: a 40 wide icon spans -20 to 20, so the name moves
    // to 20.
    const double x = _isRebel ? _levelIcon->width() / 2 : 0;
    _name->setX(x);
    _bg->setX(x);
}

void CountryBuildName::dispose() {
    _bg->dispose();
    _name->dispose();
    // Both are null on a plate that never had `isRebelArmyLevel` called.
    if (_levelIcon) _levelIcon->dispose();
    if (_levelText) _levelText->dispose();
    rt::Sprite::dispose();
}

}  // namespace game
