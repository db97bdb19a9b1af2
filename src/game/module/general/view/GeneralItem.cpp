/*
 * Draws a general as a card with picture, name, stars, level and state badge, or in a fragment
 * form whose name line counts the pieces held. initilize() makes the parts and must run before the
 * setters, which write straight into them. setGeneralData() and setGeneralSoulData() fill the card
 * from a configuration row, and dolayout() places and stacks the parts. _isSoul selects the form,
 * and showSmallParts() combines it with the visibility flags, so a layout or a flag change ends
 * there.
 */
#include "game/module/general/view/GeneralItem.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/GeneralStarGroup.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double DEFAULT_WIDTH = 120, DEFAULT_HEIGHT = 140;
constexpr double STAR_BG_ABOVE_BOTTOM = 18, LEVEL_ABOVE_STAR_BG = 5, BADGE_TEXT_HEIGHT = 32,
                 BADGE_TEXT_ABOVE_BOTTOM = 50, NAME_HEIGHT = 28;
constexpr uint32_t FIRST_LEVEL_TEXT = 99, FIRST_STARS = 4, FIRST_MAX_STAR = 7;

std::shared_ptr<rt::Image> part(const char* name) {
    auto image = engine::SkinAssets::image(name);
    if (image) image->setTouchable(false);
    return image;
}

// Writes six hex digits, highest first, for the font tags in showName(). Leading zeros are kept
// and bits above the lowest 24 are dropped: 0xFF gives "#0000ff".
std::string hex(uint32_t colour) {
    static const char* digits = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) text += digits[(colour >> shift) & 0xF];
    return text;
}

}  // namespace

GeneralItem::GeneralItem() = default;

void GeneralItem::initilize() {
    GeneralUnit::initilize();
    // The usual selection skin is remembered before it can be replaced, so that setIsSoul(false)
    // can put it back.
    _normalSelect = selectSkin();
    _fragmentSelect = part("img_generalsFragmentChoose");
    _starBg = part("img_generalsStarBg");
    _levBgImage = part("img_generalsLev");
    _nameBg = part("img_generalsNameBg");
    _fragment = part("img_generalsFragmentUnit");
    // The fragment looks cover the whole cell.
    for (const auto& cover : {_fragmentSelect, rt::DisplayObjectPtr(_fragment)})
        if (cover) {
            cover->setWidth(cellWidth());
            cover->setHeight(cellHeight());
        }
    _levText = std::make_shared<engine::JTextField>(40, 24, "", 0xFFFFFF);
    _levText->setFontSize(18);
    _levText->setTouchable(false);
    _nameText = std::make_shared<engine::JTextField>(cellWidth(), NAME_HEIGHT, "", 0xFFFFFF);
    _nameText->setFontSize(18);
    _nameText->setTouchable(false);
    _stars = std::make_shared<GeneralStarGroup>(0, 'h');
    _badge = std::make_shared<rt::Sprite>();
    _badge->setTouchable(false);
    // The name strip and its text are added once, here; dolayout() moves them but does not raise
    // them again as it does the other parts.
    if (_nameBg) addChild(_nameBg);
    addChild(_nameText);
    setMaxStar(FIRST_MAX_STAR);
    setStar(FIRST_STARS);
    setLevel(FIRST_LEVEL_TEXT);
    dolayout();
}

// Falls back to the default size while there is no skin or the skin has no width yet, so the
// layout does not work with a zero.
double GeneralItem::cellWidth() const {
    return skin() && skin()->width() > 0 ? skin()->width() : DEFAULT_WIDTH;
}

double GeneralItem::cellHeight() const {
    return skin() && skin()->height() > 0 ? skin()->height() : DEFAULT_HEIGHT;
}

void GeneralItem::dolayout() {
    GeneralUnit::dolayout();
    // The stars do not exist until late in initilize(), so a layout asked for before that stops
    // here instead of touching parts that are still null.
    if (!_stars) return;
    const double w = cellWidth(), h = cellHeight();
    // Badge, overlay, star band, level badge, stars and level text come back on top, in that order.
    addChild(_badge);
    if (_fragment) {
        addChild(_fragment);
        _fragment->setVisible(_isSoul);
    }
    // In a cell 140 high with a star band 24 high the band starts at 140 - 18 - 24 = 98. Without
    // the band's picture 24 stands in for its height, so the stars keep a sensible place.
    double starTop = h - STAR_BG_ABOVE_BOTTOM - (_starBg ? _starBg->height() : 24);
    if (_starBg) {
        _starBg->setX((w - _starBg->width()) / 2);
        _starBg->setY(starTop);
        addChild(_starBg);
    }
    double levRight = 0;
    if (_levBgImage) {
        _levBgImage->setX(0);
        _levBgImage->setY(starTop - LEVEL_ABOVE_STAR_BG - _levBgImage->height() / 2);
        addChild(_levBgImage);
        levRight = _levBgImage->width();
    }
    _stars->setX(levRight);
    // The stars keep within the cell, however many the general can reach.
    _stars->setScaleX(1);
    _stars->setScaleY(1);
    // The scale is back at 1 by now, so the fit of an earlier layout does not enter the
    // measurement. Stars 120 wide with 90 of room are scaled by 0.75; narrower ones keep their
    // size, and without any room the scale is left alone.
    if (const double room = w - levRight; _stars->width() > room && room > 0) {
        const double fit = room / _stars->width();
        _stars->setScaleX(fit);
        _stars->setScaleY(fit);
    }
    _stars->setY(starTop + ((_starBg ? _starBg->height() : 24) - GeneralStarGroup::STAR_SIZE) / 2);
    addChild(_stars);
    if (_levBgImage) {
        _levText->setWidth(_levBgImage->width());
        _levText->setX(_levBgImage->x());
        _levText->setY(_levBgImage->y() + (_levBgImage->height() - _levText->height()) / 2);
    }
    addChild(_levText);
    // The name strip starts at the cell's lower edge, so the card as drawn reaches below
    // cellHeight().
    if (_nameBg) {
        _nameBg->setWidth(w);
        _nameBg->setY(h);
    }
    _nameText->setX((w - _nameText->width()) / 2);
    _nameText->setY(h + ((_nameBg ? _nameBg->height() : NAME_HEIGHT) - NAME_HEIGHT) / 2);
    if (_badgeImage) {
        // The composable badge sits on the lower edge, every other badge in the middle of the
        // cell.
        const bool atBottom = _state == STATE_COMPOSABLE;
        _badgeImage->setX((w - _badgeImage->width()) / 2);
        _badgeImage->setY(atBottom ? h - _badgeImage->height() : (h - _badgeImage->height()) / 2);
        // The words are centred in the lowest 50 of the picture: for a picture 60 high at y 40
        // they start at 40 + 60 - 50 + 9 = 59.
        if (_badgeText) {
            _badgeText->setWidth(_badgeImage->width());
            _badgeText->setX(_badgeImage->x());
            _badgeText->setY(_badgeImage->y() + _badgeImage->height() - BADGE_TEXT_ABOVE_BOTTOM +
                             (BADGE_TEXT_ABOVE_BOTTOM - BADGE_TEXT_HEIGHT) / 2);
        }
    }
    showSmallParts();
}

// The fragment form hides stars and level whatever the flags say, while the badge follows
// _smallInfo alone, so a composable fragment still shows its badge. The level's picture needs
// _levBg as well, its number does not: setLevBgBo(false) leaves the bare number.
void GeneralItem::showSmallParts() {
    const bool small = _smallInfo && !_isSoul;
    _badge->setVisible(_smallInfo);
    if (_starBg) _starBg->setVisible(small);
    _stars->setVisible(small);
    if (_levBgImage) _levBgImage->setVisible(small && _showLevel && _levBg);
    _levText->setVisible(small && _showLevel);
}

void GeneralItem::setGeneralData(const GeneralCfgVo& row) {
    setUrl(GeneralCfgLogic::cardUrl(row));
    setMaxStar(row.maxStar);
    setStar(row.star);
    setLevel(row.level);
    setNameColor(GeneralLogic::getRankColor(row.rankLev));
    setGeneralName(row.name);
}

void GeneralItem::setGeneralSoulData(const GeneralCfgVo& row) {
    // The form and both counts have to be set before setGeneralName(), which copies _itemNum into
    // _numb and writes the name line from them.
    setIsSoul(true);
    setUrl(GeneralCfgLogic::cardUrl(row));
    _composeNumb = row.fragmentComposeNum;
    setMaxStar(row.maxStar);
    setStar(row.star);
    setLevel(row.level);
    _itemNum = ItemInfoData::getInstance().getItemNumByType(row.fragmentType);
    setNameColor(GeneralLogic::getRankColor(row.rankLev));
    setGeneralName(row.name);
    const bool owned = GeneralsListData::getInstance().getListVo(row.generalType) != nullptr;
    // The first test keeps out a general whose need is 0; otherwise an empty bag would pass as 0
    // >= 0 and show the badge. An owned general gets no badge, however many fragments are held.
    setState(_composeNumb > 0 && _itemNum >= _composeNumb && !owned ? STATE_COMPOSABLE : 0);
}

void GeneralItem::setGeneralName(const std::string& key) {
    _nameKey = key;
    if (_isSoul) _numb = _itemNum;
    showName();
}

void GeneralItem::showName() {
    const std::string name = TypeTexts::dbName(_nameKey);
    if (!_isSoul) {
        _nameText->setText(name);
        return;
    }
    // With 12 held and 30 needed the line reads as the name followed by 12/30. The two numbers
    // carry colours of their own, while the name has no font tag.
    _nameText->setHtmlText(name + " <font color='" + hex(FRAGMENT_COUNT_COLOUR) + "'>" +
                           std::to_string(_numb) + "</font><font color='" + hex(FRAGMENT_NEED_COLOUR) +
                           "'>/" + std::to_string(_composeNumb) + "</font>");
}

void GeneralItem::setState(int32_t value) {
    // The badge is rebuilt from nothing on each call. The two pointers are dropped along with the
    // old children, so that dolayout() does not go on placing parts that have left the badge.
    _badge->removeChildren(0, -1, true);
    _badgeImage.reset();
    _badgeText.reset();
    _state = value;
    const char* picture = nullptr;
    const char* words = nullptr;
    switch (value) {
        case STATE_COMPOSABLE:
            picture = "img_generalsStationUint";
            words = "general.generalStateStation3";
            break;
        case 2:
            picture = "img_generalsStationUint";
            words = "general.generalStateStation2";
            break;
        case 3:
            picture = "img_generalsStationUint";
            words = "general.generalStateStation";
            break;
        case 4:
        case 6:
            picture = "img_generalsCatchUint";
            break;
        case 5:
            picture = "img_generalsKill";
            break;
        default:
            break;
    }
    if (picture) {
        _badgeImage = part(picture);
        if (_badgeImage) {
            _badgeImage->setName(picture);
            _badge->addChild(_badgeImage);
        }
    }
    // The text takes its width from the picture, so without the picture the words are left out
    // too. States 4, 5 and 6 have a picture but no words.
    if (words && _badgeImage) {
        _badgeText = std::make_shared<engine::JTextField>(_badgeImage->width(), BADGE_TEXT_HEIGHT,
                                                          languageText(words), BADGE_TEXT_COLOUR);
        _badgeText->setFontSize(20);
        _badgeText->setTouchable(false);
        if (value == STATE_COMPOSABLE) _badgeText->setHAlign(rt::HAlign::Right);
        _badge->addChild(_badgeText);
    }
    // The new parts have no position yet, and where they go depends on the _state just stored.
    dolayout();
}

const std::string& GeneralItem::levelText() const {
    return _levText->text();
}

void GeneralItem::setLevel(uint32_t value) {
    _levText->setText(std::to_string(value));
}

uint32_t GeneralItem::maxStar() const {
    return _stars->maxStar();
}

void GeneralItem::setMaxStar(uint32_t value) {
    _stars->setMaxStar(value);
}

uint32_t GeneralItem::star() const {
    return _stars->star();
}

void GeneralItem::setStar(uint32_t value) {
    _stars->setStar(value);
}

void GeneralItem::setIsSoul(bool value) {
    if (_isSoul == value) return;
    _isSoul = value;
    // The swap needs both skins: with either missing the selection skin stays as it is, while the
    // name line and the layout still follow the new form.
    if (_fragmentSelect && _normalSelect) changeSkin("selectSkin", value ? _fragmentSelect : _normalSelect);
    showName();
    dolayout();
}

void GeneralItem::setSmallInfoVisible(bool value) {
    _smallInfo = value;
    showSmallParts();
}

void GeneralItem::setShowLevel(bool value) {
    _showLevel = value;
    showSmallParts();
}

void GeneralItem::setLevBgBo(bool value) {
    _levBg = value;
    showSmallParts();
}

void GeneralItem::setNameBo(bool value) {
    _nameText->setVisible(value);
}

void GeneralItem::setNameBgBo(bool value) {
    if (_nameBg) _nameBg->setVisible(value);
}

void GeneralItem::setNameColor(uint32_t value) {
    _nameText->setColor(value);
}

// Only the field changes, not _nameKey, so the next showName(), for instance from setIsSoul(),
// writes the general's own name again.
void GeneralItem::setNameTxtText(const std::string& value) {
    _nameText->setText(value);
}

void GeneralItem::clear() {
    GeneralUnit::clear();
    // The flags are back to true before setState(0), whose layout already applies them. _isSoul is
    // not changed here, so a cleared fragment card keeps its form.
    _smallInfo = _showLevel = _levBg = true;
    _nameText->setVisible(true);
    if (_nameBg) _nameBg->setVisible(true);
    _nameKey.clear();
    _nameText->setText("");
    setState(0);
    setMaxStar(FIRST_MAX_STAR);
    setStar(FIRST_STARS);
    showSmallParts();
}

void GeneralItem::dispose() {
    if (isDisposed()) return;
    _badgeImage.reset();
    _badgeText.reset();
    GeneralUnit::dispose();
}

}  // namespace game
