/*
 * Builds one row of the titles list and refills it for whatever id the list hands over. initUI
 * creates the display objects once; setData then only changes their texts, picture and visibility,
 * so initUI has to run first. setData also keeps the holder's id, which is all that onClick reads,
 * so a tap follows the data set last.
 */
#include "game/module/map/country/view/buildUI/HolyLandItem.h"

#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "game/module/titleOperation/logic/TitleOperationLogic.h"
#include "runtime/display/Image.h"
#include "runtime/text/TextMarkup.h"

namespace game {

namespace {

constexpr double PAD = 14, LINE = 34;
// Light text: the panel's ground is dark.
constexpr uint32_t LIGHT = 0xF1E4C4;

}  // namespace

// Both parts are escaped because the result goes to setHtmlText, where a "<" in a name would be
// read as markup. Initials "AB" and name "Tom" give "[AB]Tom"; empty initials drop the brackets
// too.
std::string HolyLandItem::holderMarkup(const std::string& initials, const std::string& name) {
    const std::string shown = rt::TextMarkup::escape(name);
    return initials.empty() ? shown : "[" + rt::TextMarkup::escape(initials) + "]" + shown;
}

void HolyLandItem::initUI() {
    JOpenListItem::initUI();
    _icon = engine::JUnit::create<ItemUnit>();
    _icon->setX(PAD);
    _icon->setY((ROW_HEIGHT - _icon->height()) / 2);
    _icon->setTouchable(false);
    JOpenListItem::title()->addChild(_icon);
    const double textX = PAD + _icon->width() + 16;
    const double textWidth = _w - textX - 60;
    double y = 14;
    // The tops fall at 14, 52 and 90, one LINE plus 4 apart; the bonuses get a box of two lines
    // because their text can wrap.
    for (auto* line : {&_name, &_titleLine, &_effects}) {
        *line =
            std::make_shared<engine::JTextField>(textWidth, line == &_effects ? 2 * LINE : LINE, "", LIGHT);
        (*line)->setHAlign(rt::HAlign::Left);
        (*line)->setVAlign(rt::VAlign::Top);
        (*line)->setX(textX);
        (*line)->setY(y);
        (*line)->setTouchable(false);
        JOpenListItem::title()->addChild(*line);
        y += LINE + 4;
    }
    _effects->setFontSize(18);
    // The image can be null; _arrow then stays null, which is why setData tests it.
    if (auto arrow = engine::SkinAssets::image("img_followArrow")) {
        arrow->setX(_w - arrow->width() - PAD);
        arrow->setY((ROW_HEIGHT - arrow->height()) / 2);
        arrow->setTouchable(false);
        _arrow = arrow;
        JOpenListItem::title()->addChild(arrow);
    }
    auto line = std::make_shared<Jline>(_w - 2 * PAD);
    line->setX(PAD);
    line->setY(ROW_HEIGHT - 4);
    JOpenListItem::title()->addChild(line);
}

void HolyLandItem::setData(const std::any& value) {
    JOpenListItem::setData(value);
    // Cleared before anything else, so a row refilled with a free title or with nothing doesn't
    // keep the earlier holder.
    _holder.reset();
    // The pointer form of any_cast yields null instead of throwing when the value is empty or not
    // a uint32_t; every step below then falls back to empty content.
    const uint32_t* id = std::any_cast<uint32_t>(&value);
    auto store = MyStaticData::current();
    auto row = id && store ? store->titleoperation.get(*id) : nullptr;
    const std::string name = row ? TypeTexts::dbName(row->name) : std::string();
    _icon->setUrl(row ? row->catalog + "/" + std::to_string(row->icon) + ".img" : std::string());
    auto held = id && TitleOperationLogic::isHasUser(*id) ? TitleOperationInfoData::getInstance().getVo(*id)
                                                          : nullptr;
    if (held) {
        _name->setHtmlText(holderMarkup(held->szInitials, held->szOwnerName));
        _titleLine->setText(TypeTexts::word("map.word46") + name);
        _titleLine->setVisible(true);
        if (_arrow) _arrow->setVisible(true);
        _holder = held->idOwner;
    } else {
        // Plain text here, so the configured name needs no escaping.
        _name->setText(name);
        _titleLine->setVisible(false);
        if (_arrow) _arrow->setVisible(false);
    }
    // Depends on the id alone, so the bonuses show whether or not the title is held.
    _effects->setText(id ? TypeTexts::word("map.word47") + TitleOperationLogic::workText(*id)
                         : std::string());
}

// The row's own empty value shows nothing.
void HolyLandItem::clear() {
    setData(std::any());
}

void HolyLandItem::onClick() {
    if (_holder) MapPopupDialogs::openProfile(*_holder);
}

}  // namespace game
