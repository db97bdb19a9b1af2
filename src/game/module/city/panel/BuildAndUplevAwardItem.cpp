/*
 * Shows one award as an icon beside a text. The entry given to the constructor fixes the kind of
 * award, and `setStaticVo` reads the matching amount from the level row, sets the text and picks
 * the picture. The effect slots and the city's march total come from the grid's static helpers, so
 * a cell reads a row the same way the grid does when it chooses entries.
 */
#include "game/module/city/panel/BuildAndUplevAwardItem.h"

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/data/type/BuildEffectType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/panel/BuildAndUplevAwardGrid.h"

namespace game {
namespace {

constexpr double TEXT_SIZE = 20;
constexpr double TEXT_GAP = 8;
constexpr uint32_t STUDY_EFFECT = 2303;

}  // namespace

BuildAndUplevAwardItem::BuildAndUplevAwardItem(double width, int32_t entry) : _width(width), _entry(entry) {
    _icon = std::make_shared<engine::JImage>();
    _icon->setTouchable(false);
    addChild(_icon);
    // The text takes what the icon and gap leave: a cell 200 wide has 200 - 52 - 8 = 140 for it,
    // starting at x 60.
    _text = std::make_shared<engine::JTextField>(width - ICON_SIZE - TEXT_GAP, HEIGHT, "", 0xFFFFFF);
    _text->setFontSize(TEXT_SIZE);
    _text->setHAlign(rt::HAlign::Left);
    _text->setX(ICON_SIZE + TEXT_GAP);
    addChild(_text);
}

void BuildAndUplevAwardItem::setStaticVo(const BuildUplevCfgVo& row) {
    if (_entry == SCORE) {
        _text->setText(TypeTexts::word("resource.score") + ":+" + std::to_string(row.awardscore));
        _iconUrl = "pic/power.img";
    } else if (_entry == HERO_EXP) {
        _text->setText(TypeTexts::word("resource.exp") + ":+" + std::to_string(row.awardheroexp));
        _iconUrl = "hero/heroExp.img";
    } else {
        const uint32_t effect = uint32_t(_entry);
        const auto slots = BuildAndUplevAwardGrid::effectSlots(row);
        for (const auto& [type, value] : slots) {
            if (type != effect) continue;
            uint32_t shownValue = value;
            if (effect == BuildAndUplevAwardGrid::MARCH_EFFECT) {
                const uint32_t total = BuildAndUplevAwardGrid::cityMarchEffect();
                // Shows the gain over the city's total, not the row's value. The comparison guards
                // the unsigned subtraction: 2 - 3 would wrap round to 4294967295.
                shownValue = value > total ? value - total : 0;
            }
            _text->setText(BuildEffectType::getEffectTypeDes(effect, shownValue));
        }
        _iconUrl = effect == STUDY_EFFECT ? "pic/studydefault.img" : BuildEffectType::getUrl(effect);
    }
    _icon->setScaleX(1);
    // Before the address: a picture already loaded arrives within `setUrl`.
    _icon->setCompleteFun(engine::JImage::scaleTo(_icon, ICON_SIZE, ICON_SIZE));
    // Without the resource loader no picture is requested, yet `_iconUrl` already names the one
    // chosen.
    if (engine::Pools::resource) _icon->setUrl(_iconUrl);
}

// `setStaticVo` uses the icon and the text without a check, so it must not be called after this.
void BuildAndUplevAwardItem::dispose() {
    _icon.reset();
    _text.reset();
    rt::Sprite::dispose();
}

}  // namespace game
