/*
 * Shows one troop type of the stage and lets its count be set by slider or box. The row keeps no
 * count of its own: setData takes an index into the shared record, and the base class reaches the
 * counts and the cap through the overrides. initUI builds the parts once, then setData and clear
 * refill them as the list hands the row other entries.
 */
#include "game/module/checkPoint/view/ChooseMilitaryListItem.h"

#include <string>

#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ChooseArmyRules.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/customUI/others/JInputText.h"
#include "game/customUI/unit/ChooseUint.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double TEXT_X = 110, BOX_HEIGHT = 32, SLIDER_Y = 52, MARGIN = 14;

}  // namespace

ChooseMilitaryListItem::ChooseMilitaryListItem(double width, std::shared_ptr<Shared> shared,
                                               std::function<void()> changeValue)
    : ChooseArmyRowItem(std::move(changeValue)), _width(width), _shared(std::move(shared)) {}

ChooseMilitaryListItem::~ChooseMilitaryListItem() = default;

void ChooseMilitaryListItem::initUI() {
    JOpenListItem::initUI();
    if (auto bg = engine::SkinAssets::s9("s9_militaryBg", _width, ROW_HEIGHT)) title()->addChild(bg);
    _icon = engine::JUnit::create<ChooseUint>();
    _icon->setX(8);
    _icon->setY((ROW_HEIGHT - _icon->height()) / 2);
    _icon->setTouchable(false);
    // A picture larger than its cell would reach past the row: it is drawn at the cell's width.
    _icon->setCompleteFun([icon = _icon.get()] { icon->setIconScale(); });
    title()->addChild(_icon);
    _nameText = std::make_shared<engine::JTextField>(_width - TEXT_X - MARGIN, 36, "", 0xFFFFFF);
    _nameText->setHAlign(rt::HAlign::Left);
    _nameText->setX(TEXT_X);
    _nameText->setY(8);
    _nameText->setTouchable(false);
    title()->addChild(_nameText);

    // The slider gets what the text offset, the box and two margins leave, so one margin of 14
    // separates it from the box and another closes the row.
    const double thumbHeight =
        addCountControls(_width - TEXT_X - INPUT_WIDTH - 2 * MARGIN, _shared ? _shared->typeMax : 0);
    slider()->setX(TEXT_X);
    slider()->setY(SLIDER_Y - thumbHeight / 4);
    input()->setX(_width - MARGIN - INPUT_WIDTH);
    input()->setY(SLIDER_Y);

    // Added after the picture and the name so that it dims them; the lock and its text come later
    // and stay bright above it.
    _cover = std::make_shared<rt::Quad>(_width, ROW_HEIGHT, 0x000000);
    _cover->setAlpha(0.5);
    _cover->setVisible(false);
    title()->addChild(_cover);
    _lock = engine::SkinAssets::image("img_lock");
    // The skin may lack this picture, so setLocked tests the pointer as well.
    if (_lock) {
        _lock->setX(TEXT_X);
        _lock->setY(SLIDER_Y - 6);
        _lock->setVisible(false);
        title()->addChild(_lock);
    }
    _lockText = std::make_shared<engine::JTextField>(_width - TEXT_X - 60, BOX_HEIGHT,
                                                     languageText("chooseMilitary.armyLockMes"), 0xFFFFFF);
    _lockText->setHAlign(rt::HAlign::Left);
    _lockText->setX(TEXT_X + 50);
    _lockText->setY(SLIDER_Y);
    _lockText->setVisible(false);
    _lockText->setTouchable(false);
    title()->addChild(_lockText);
}

// Lock parts and count controls are shown in turn, never together. Needs the parts made by initUI.
void ChooseMilitaryListItem::setLocked(bool value) {
    _locked = value;
    _cover->setVisible(value);
    if (_lock) _lock->setVisible(value);
    _lockText->setVisible(value);
    slider()->setVisible(!value);
    input()->setVisible(!value);
}

void ChooseMilitaryListItem::setData(const std::any& value) {
    // The pointer form gives null for a value of another type instead of throwing, and the row is
    // then cleared.
    const int* at = std::any_cast<int>(&value);
    const bool listed = at && _shared && *at >= 0 && size_t(*at) < _shared->ownerList.size();
    auto row =
        listed ? ArmyTypeCfgLogic::getArmyTypeCfgVoByType(_shared->ownerList[size_t(*at)].armyId) : nullptr;
    // A type the table lacks shows nothing, and its troops are not chosen.
    if (!row || !slider()) {
        clear();
        return;
    }
    JOpenListItem::setData(value);
    _armyId = _shared->ownerList[size_t(*at)].armyId;
    // The range is set before showCount below, so that the held count is shown against the current
    // cap.
    slider()->setMaximum(_shared->typeMax);
    _icon->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
    _nameText->setText(TypeTexts::dbName(row->name));
    setLocked(CountryCheckPointLogic::armyLocked(_armyId));
    // Falls back to 0 when the counts are shorter than the entries.
    const uint32_t held = size_t(*at) < _shared->values.size() ? _shared->values[size_t(*at)] : 0;
    showCount(held);
}

void ChooseMilitaryListItem::clear() {
    _armyId = 0;
    // May run before initUI has made the parts. Unlocking here keeps a reused row from showing the
    // lock of its former type.
    if (_nameText) {
        _icon->setUrl("");
        _nameText->setText("");
        setLocked(false);
    }
    ChooseArmyRowItem::clear();
}

// Only the shared cap limits a row, not the number of troops the player owns.
uint32_t ChooseMilitaryListItem::ownLimit() const {
    return ChooseArmyRules::NO_OWN_LIMIT;
}

}  // namespace game
