/*
 * Draws one row of the forge's menu and turns a tap on it into an opened forge window. `initUI`
 * builds the layers from the bottom up: a transparent quad, the icon tile, the arrow and the
 * label. `setData` then fills the tile and label from a page number, while `setIndex` deals with
 * the stripe alone. `_page` ties data to taps: `setData` sets it, `clear` returns it to -1, and
 * `onClick` opens nothing while it is negative.
 */
#include "game/module/forge/view/ForgeListItem.h"

#include <algorithm>
#include <string>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/module/forge/view/EquipGemstoneUint.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/ForgeDetailMediator.h"
#include "game/module/forge/view/detailView/ForgeDetailStatic.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double TILE_X = 40, LABEL_GAP = 20, ARROW_RIGHT = 50, LABEL_HEIGHT = 40, STRIPE_ALPHA = 0.3;

std::string pageLabel(uint32_t page) {
    using S = ForgeDetailStatic;
    switch (page) {
        case S::EQUIP_FORGE:
            return languageText("forge.equipForge");
        case S::COMPOSE:
            return languageText("forge.composs");
        case S::EQUIP_BAG:
            return languageText("forge.equipBag");
        case S::GEMSTONE_MATERIAL:
            return languageText("forge.gemstone") + "/" + languageText("forge.material");
        default:
            return {};
    }
}

}  // namespace

void ForgeListItem::initUI() {
    engine::JOpenListItem::initUI();
    // Clear, but hit: the whole row takes the tap.
    _hit = std::make_shared<rt::Quad>(_width, ROW_HEIGHT, 0x000000);
    _hit->setAlpha(0);
    _title->addChild(_hit);
    _tile = engine::JUnit::create<EquipGemstoneUint>("img_IconBg");
    // The tile, like the arrow, label and stripe, lets taps through, so they land on the quad that
    // covers the row.
    _tile->setTouchable(false);
    const double tileWidth = _tile->skin() ? _tile->skin()->width() : 0;
    const double tileHeight = _tile->skin() ? _tile->skin()->height() : 0;
    _tile->setX(TILE_X);
    _tile->setY(std::max(0.0, (ROW_HEIGHT - tileHeight) / 2));
    _title->addChild(_tile);
    _arrow = engine::SkinAssets::image("img_jiantou");
    double arrowLeft = _width;
    if (_arrow) {
        arrowLeft = _width - ARROW_RIGHT - _arrow->width();
        _arrow->setX(arrowLeft);
        _arrow->setY((ROW_HEIGHT - _arrow->height()) / 2);
        _arrow->setTouchable(false);
        _title->addChild(_arrow);
    }
    const double labelX = TILE_X + tileWidth + LABEL_GAP;
    // The label fills what the tile and arrow leave. In a row 600 wide with a tile of 80 and an
    // arrow of 30, the arrow stands at 520, the label at 140, and its width is 520 - 140 - 20 =
    // 360. The lower bound of 1 keeps a narrow row from giving a negative width.
    _label = std::make_shared<engine::JTextField>(std::max(1.0, arrowLeft - labelX - LABEL_GAP), LABEL_HEIGHT,
                                                  "", 0xFFE27A, true);
    _label->setFontSize(28);
    _label->setHAlign(rt::HAlign::Left);
    _label->setX(labelX);
    _label->setY((ROW_HEIGHT - LABEL_HEIGHT) / 2);
    _label->setTouchable(false);
    _title->addChild(_label);
}

void ForgeListItem::setData(const std::any& value) {
    const auto* page = std::any_cast<uint32_t>(&value);
    // The pointer form of `any_cast` gives null for an empty value or another type, even a plain
    // int, so such data empties the row instead of throwing.
    if (!page || !_tile) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _page = int(*page);
    setName(ROW_NAME + std::to_string(*page));
    _tile->setUrl("equipment/" + std::to_string(*page) + ".img");
    _label->setText(pageLabel(*page));
}

void ForgeListItem::setIndex(int value) {
    engine::JOpenListItem::setIndex(value);
    const bool even = value % 2 == 0;
    // A row moved from one even place to another keeps its stripe; only an odd place drops it.
    if (!even && _stripe) {
        _stripe->removeFromParent();
        _stripe.reset();
    }
    if (!even || _stripe || !_title) return;
    _stripe = std::make_shared<TitleYellow>(_width, ROW_HEIGHT);
    // Faint enough that the yellow label stays readable on it.
    _stripe->setAlpha(STRIPE_ALPHA);
    _stripe->setTouchable(false);
    _title->addChildAt(_stripe, 0);
}

void ForgeListItem::onClick() {
    if (_page < 0) return;
    openForgePanel(engine::Mediator::create<ForgeDetailMediator>(uint32_t(_page)));
}

// The stripe follows the row's place (see setIndex), not its data.
void ForgeListItem::clear() {
    _page = -1;
    setName("");
    // `clear` can run before `initUI` or after `dispose`; the tile's check covers the label too.
    if (_tile) {
        _tile->setUrl("");
        _label->setText("");
    }
    engine::JOpenListItem::clear();
}

void ForgeListItem::dispose() {
    if (_tile) _tile->dispose();
    _tile.reset();
    _label.reset();
    _arrow.reset();
    _hit.reset();
    _stripe.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
