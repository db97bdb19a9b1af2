/*
 * Draws one general as a list row and turns a tap on its tile or button into a choice. initUI()
 * builds the parts and must come first, as setData() without them only clears the row. setData()
 * fills the parts from a type id and leaves _record and _defenseBo for onBtn(), where both taps
 * arrive. In station mode a request goes out through GeneralNetLogic before the callback is told;
 * in the other mode the callback alone is called.
 */
#include "game/module/general/view/ChooseMilitaryDetailInfoListItem.h"

#include <string>

#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/unit/GeneralUnit.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/StationData.h"
#include "game/data/type/BuildEffectType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/logic/GeneralNetLogic.h"
#include "game/module/general/view/AddListItem.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double BUTTON_WIDTH = 110, BUTTON_HEIGHT = 50, TILE_X = 10, COLUMNS_X = 140, TEXT_SIZE = 16;
// Texts on the light dialog background.
constexpr uint32_t WHITE = 0x49200C, VALUE_GREEN = 0x1E7B1E;

}  // namespace

ChooseMilitaryDetailInfoListItem::ChooseMilitaryDetailInfoListItem(double width, double height, uint32_t type,
                                                                   uint32_t preselected, Callback callback)
    : _width(width),
      _height(height),
      _type(type),
      _preselected(preselected),
      _callback(std::move(callback)) {}

ChooseMilitaryDetailInfoListItem::~ChooseMilitaryDetailInfoListItem() = default;

void ChooseMilitaryDetailInfoListItem::initUI() {
    JOpenListItem::initUI();
    _tile = engine::JUnit::create<GeneralUnit>();
    _tile->setX(TILE_X);
    _tile->setY((_height - _tile->height()) / 2);
    _listeners.emplace_back(
        _tile->addEventListener(engine::JUnit::TRIGGERED, [this](rt::Event&) { onBtn(); }));
    title()->addChild(_tile);

    // The texts get what is left between the tile and the button: a row 600 wide leaves 600 - 140
    // - 110 - 30 = 320, so each of the two bonus columns is 160 wide.
    const double columns = _width - COLUMNS_X - BUTTON_WIDTH - 30;
    // WHITE is the dark brown 0x49200C defined above, not white.
    _nameText = std::make_shared<engine::JTextField>(columns, 30, "", WHITE);
    _nameText->setHAlign(rt::HAlign::Left);
    _nameText->setX(COLUMNS_X);
    _nameText->setY(10);
    _nameText->setTouchable(false);
    title()->addChild(_nameText);
    // One body builds both columns and tells them apart by the member's address. Names keep to the
    // left edge and values to the right one; the shared top, font size and top alignment put line
    // n of one beside line n of the other.
    for (auto* field : {&_names, &_values}) {
        *field = std::make_shared<engine::JTextField>(columns / 2, _height - 60, "",
                                                      field == &_names ? WHITE : VALUE_GREEN);
        (*field)->setFontSize(TEXT_SIZE);
        (*field)->setHAlign(field == &_names ? rt::HAlign::Left : rt::HAlign::Right);
        (*field)->setVAlign(rt::VAlign::Top);
        (*field)->setX(COLUMNS_X + (field == &_names ? 0 : columns / 2));
        (*field)->setY(45);
        (*field)->setTouchable(false);
        title()->addChild(*field);
    }
    _button = std::make_shared<GreenButton>(" ", BUTTON_WIDTH, BUTTON_HEIGHT);
    _button->setX(_width - BUTTON_WIDTH - 15);
    _button->setY((_height - BUTTON_HEIGHT) / 2);
    _listeners.emplace_back(
        _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBtn(); }));
    title()->addChild(_button);
    auto line = std::make_shared<Jline>(_width);
    line->setY(_height - 2);
    line->setTouchable(false);
    title()->addChild(line);
}

void ChooseMilitaryDetailInfoListItem::setData(const std::any& value) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing. The
    // type must match exactly: an id stored as a plain int counts as no data.
    const uint32_t* type = std::any_cast<uint32_t>(&value);
    auto record = type ? GeneralsListData::getInstance().getListVo(*type) : nullptr;
    auto row = record ? GeneralLogic::getGeneralInfoByType(*type) : nullptr;
    // A general gone from the store, or one without its row, shows an empty row that chooses nothing.
    if (!row || !_button) {
        clear();
        return;
    }
    JOpenListItem::setData(value);
    _typeId = *type;
    _record = record;
    _row = row;
    _button->setVisible(true);
    _button->setName("generalChoice" + std::to_string(_typeId));  // for the desktop's control input
    const bool preselected = _typeId == _preselected;
    // _type is fixed when the row is made, so a row stays in one of these branches for life. In
    // station mode the preselected general is the stationed one: its button turns red and
    // _defenseBo makes onBtn() send the withdrawal. In choose mode the preselected general only
    // has its button disabled, which onBtn() also honours for taps on the tile.
    if (_type == STATION) {
        _defenseBo = preselected;
        _button->setText(
            languageText(preselected ? "chooseMilitary.removeStation" : "chooseMilitary.station"));
        _button->changeSkin("skin", engine::SkinAssets::s9(preselected ? "s9_btn_Red" : GreenButton::SKIN,
                                                           BUTTON_WIDTH, BUTTON_HEIGHT));
    } else {
        _button->setText(
            languageText(preselected ? "chooseMilitary.generalHasState" : "chooseMilitary.generalState"));
        _button->setEnabled(!preselected);
    }
    _tile->setUrl(_row->calog + "/" + _row->icon + ".img");
    _nameText->setText(TypeTexts::dbName(_row->name) + " Lv." + std::to_string(record->sLev));
    std::string names, values;
    // Each group gives one line, taken from its first entry; empty groups and those with effect
    // type 0 are left out. The line break goes into both strings at the same moment, so two groups
    // shown give "A \nB" and "x \ny" and the columns stay paired.
    for (const auto& group : GeneralLogic::getAddTypes(_typeId, record->sLev, record->sStar)) {
        if (group.empty() || group.front().effectType == 0) continue;
        if (!names.empty()) {
            names += " \n";
            values += " \n";
        }
        names += BuildEffectType::getEffectTypeName(group.front().effectType);
        values += AddListItem::valueText(group.front().value);
    }
    _names->setText(names);
    _values->setText(values);
}

void ChooseMilitaryDetailInfoListItem::clear() {
    JOpenListItem::clear();
    // setData() can come here before initUI() has run. initUI() makes the button after the tile
    // and the texts, so a button means that those exist too.
    if (_button) {
        _button->setEnabled(true);
        _button->setName("");
        _button->setText(" ");
        _button->changeSkin("skin", engine::SkinAssets::s9(GreenButton::SKIN, BUTTON_WIDTH, BUTTON_HEIGHT));
        _button->setVisible(false);
        _tile->setUrl("");
        for (const auto& text : {_nameText, _names, _values}) text->setText("");
    }
    _defenseBo = false;
    // Without a record onBtn() returns at once, so an emptied row sends nothing even if its tile
    // is tapped.
    _record.reset();
    _row.reset();
    _typeId = 0;
}

void ChooseMilitaryDetailInfoListItem::onBtn() {
    if (!_button || !_button->enabled() || !_record) return;
    if (_type != STATION) {
        choose();
        return;
    }
    // The question below may be answered after the row is gone. The weak pointer lets the lambda
    // notice that and stop before it touches this, without keeping the row alive for as long as
    // the alert is open.
    auto station = [weak = std::weak_ptr<rt::DisplayObject>(shared_from_this()), this] {
        if (weak.expired()) return;
        if (_defenseBo)
            GeneralNetLogic::delGeneralList(_record->i64WarriorID);
        else
            GeneralNetLogic::defenseGeneral(_record->i64WarriorID);
        choose();
    };
    // States 1 and 2 each ask first with a text of their own; in any other state the request goes
    // out straight away.
    if (StationData::state != 1 && StationData::state != 2) {
        station();
        return;
    }
    const std::string text = languageText(StationData::state == 1 ? "tempWord384" : "tempWord385");
    engine::JAlert::show(languageText("alert.title.hint"), text, engine::JAlert::YES | engine::JAlert::NO, {},
                         [station](const engine::JAlertCloseEvent& event) {
                             // Any answer but YES sends no request and leaves the callback
                             // uncalled.
                             if (event.btnType() == engine::JAlert::YES) station();
                         });
}

// The callback runs from a copy because a dispose() inside it empties _callback, which would
// otherwise destroy the function while it is running.
void ChooseMilitaryDetailInfoListItem::choose() {
    if (_callback) {
        auto callback = _callback;
        callback(_typeId, index());
    }
}

void ChooseMilitaryDetailInfoListItem::dispose() {
    if (isDisposed()) return;
    // The listeners capture this, so they are dropped before the base class takes the row down.
    _listeners.clear();
    _callback = nullptr;
    JOpenListItem::dispose();
}

}  // namespace game
