/*
 * Builds the widgets of one troop row and fills or empties them as the list hands it another army
 * type. The counting itself sits in `ChooseArmyRowItem`; this class supplies the shared vector,
 * the cap and the owned troops, and the base reports back through `showKept`. `initUI` has to run
 * before `setData` can show anything: without the icon `setData` ends in `clear`.
 */
#include "game/module/map/country/view/buildUI/ChooseArmyListItem.h"

#include <algorithm>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/customUI/others/JInputText.h"
#include "game/customUI/unit/ChooseUint.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double MARGIN = 20, ICON_X = 8, TEXT_X = 120, BOX_WIDTH = 110, BOX_HEIGHT = 32;
constexpr double SLIDER_Y = 66;
constexpr uint32_t NAME_COLOUR = 0xFFFFFF;

}  // namespace

ChooseArmyListItem::ChooseArmyListItem(std::shared_ptr<std::vector<uint32_t>> values,
                                       std::function<void()> changeValue, uint32_t maxTotal)
    : ChooseArmyRowItem(std::move(changeValue)), _values(std::move(values)), _maxTotal(maxTotal) {}

ChooseArmyListItem::~ChooseArmyListItem() = default;

void ChooseArmyListItem::initUI() {
    JOpenListItem::initUI();
    const bool wide = engine::GameConfig::WIDTH_HEIGHT_RATIO == "43";
    auto bg = engine::SkinAssets::image(wide ? "img_ItemBg43" : "img_ItemBg");
    const double width = bg ? bg->width() : 600;
    if (bg) {
        // The rows are lower than the picture, so that more of them fit above the bottom bar.
        bg->setHeight(ROW_HEIGHT);
        title()->addChild(bg);
    }

    _icon = engine::JUnit::create<ChooseUint>();
    _icon->setX(ICON_X);
    _icon->setY((ROW_HEIGHT - _icon->height()) / 2);
    _icon->setTouchable(false);
    title()->addChild(_icon);

    _nameText = std::make_shared<engine::JTextField>(width - TEXT_X - MARGIN, 36, "", NAME_COLOUR);
    _nameText->setHAlign(rt::HAlign::Left);
    _nameText->setX(TEXT_X);
    _nameText->setY(2);
    _nameText->setTouchable(false);
    title()->addChild(_nameText);

    _homeText = std::make_shared<engine::JTextField>(BOX_WIDTH, BOX_HEIGHT, "0");
    _homeText->setBgSkin(engine::SkinAssets::s9("s9_shuzhixianshi", BOX_WIDTH, BOX_HEIGHT));
    _homeText->setX(TEXT_X);
    _homeText->setY(32);
    _homeText->setTouchable(false);
    title()->addChild(_homeText);

    // The returned thumb height centres the input box on the slider: both share one middle line,
    // though their heights differ.
    const double thumbHeight = addCountControls(width - TEXT_X - INPUT_WIDTH - 2 * MARGIN, DEFAULT_MAXIMUM);
    slider()->setPage(10);
    slider()->setX(TEXT_X);
    slider()->setY(SLIDER_Y);
    input()->setX(width - MARGIN - INPUT_WIDTH);
    input()->setY(SLIDER_Y + (thumbHeight - INPUT_HEIGHT) / 2);
}

// A negative stored number is raised to 0 before the cast; -1 would otherwise turn into 4294967295
// owned troops.
uint32_t ChooseArmyListItem::owned() const {
    return static_cast<uint32_t>(std::max(0, ArmyInfoData::getInstance().getDataById(_armyType)));
}

// The value must hold exactly a `uint32_t`; an `int` of the same number makes the cast return null
// and the row is cleared.
void ChooseArmyListItem::setData(const std::any& value) {
    const uint32_t* type = std::any_cast<uint32_t>(&value);
    auto row = type ? ArmyTypeCfgLogic::getArmyTypeCfgVoByType(*type) : nullptr;
    // A troop type without its row cannot be shown, nor chosen.
    if (!row || !_icon) {
        clear();
        return;
    }
    JOpenListItem::setData(value);
    _armyType = *type;
    showCountControls();
    // `owned` looks the number up by `_armyType`, so the type has to be stored before this line.
    slider()->setMaximum(owned());
    _icon->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
    _nameText->setText(TypeTexts::dbName(row->name));
}

// Can run before `initUI`, hence the check on the icon, which stands for the other widgets too.
void ChooseArmyListItem::clear() {
    _armyType = 0;
    if (_icon) {
        _icon->setUrl("");
        _nameText->setText("");
        slider()->setMaximum(0);
    }
    ChooseArmyRowItem::clear();
}

// With a limit of 50 and 20 going, 30 is shown. The inner minimum keeps 70 out of 50 at 0 instead
// of wrapping around.
void ChooseArmyListItem::showKept(uint32_t kept, uint32_t limit) {
    if (_homeText) _homeText->setText(std::to_string(limit - std::min(limit, kept)));
}

}  // namespace game
