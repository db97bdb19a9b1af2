/*
 * Builds one resource row whose slider holds the amount, while the number field is a second way to
 * set and show it. Typed digits go to the slider, the slider's change rewrites the field, and
 * onChange then tells the owner. A shared quiet flag breaks the loop between the two controls and
 * keeps values set by the owner from being reported back. The row has no resource until setIndex
 * has run, and that needs the controls built by initUI.
 */
#include "game/module/marketplace/view/MarketPlaceDeatilListItem.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/JInputText.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

struct Resource {
    const char* name;
    const char* icon;
    uint32_t code;
};

// The position in this table is the row index, which also picks the entry in the held amounts and
// in the owner's figures. Reordering it alone would send one resource under another's code.
constexpr std::array<Resource, MarketPlaceDeatilListItem::ROWS> RESOURCES = {{
    {"market.wood", "img_wood", 104},
    {"market.stone", "img_stone", 103},
    {"market.mine", "img_ore", 106},
    {"market.food", "img_food", 105},
    {"market.coins", "img_coin", 102},
}};

constexpr double PAD = 10;
constexpr double ICON_SIZE = 50;
constexpr double FIELD_WIDTH = 120;
constexpr double FIELD_HEIGHT = 40;

}  // namespace

MarketPlaceDeatilListItem::MarketPlaceDeatilListItem(double width, double height, const Amounts& held)
    : _width(width), _height(std::max(MIN_HEIGHT, height)), _held(held) {}

MarketPlaceDeatilListItem::~MarketPlaceDeatilListItem() = default;

// An index past the last row gives 0 instead of reading outside the table.
uint32_t MarketPlaceDeatilListItem::codeOf(size_t index) {
    return index < ROWS ? RESOURCES[index].code : 0;
}

void MarketPlaceDeatilListItem::initUI() {
    engine::JOpenListItem::initUI();
    _title->addChild(engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, _height - 4));
    const double left = ICON_SIZE + 2 * PAD;
    _name = std::make_shared<engine::JTextField>(_width - left - FIELD_WIDTH - 2 * PAD, 32, "", 0xFFFFFF);
    _name->setFontSize(22);
    _name->setHAlign(rt::HAlign::Left);
    _name->setX(left);
    _name->setY(2);
    _title->addChild(_name);
    auto thumb = engine::SkinAssets::image("img_huakuai");
    const double thumbHeight = thumb->height();
    slider =
        std::make_shared<engine::JSlider>(std::max(1.0, _width - left - FIELD_WIDTH - 3 * PAD), thumbHeight,
                                          16, thumb, engine::SkinAssets::s9("s9_huakuaicao"));
    // The range stays empty until setIndex gives the row its resource and the amount held.
    slider->setMinimum(0);
    slider->setMaximum(0);
    slider->setStep(1);
    slider->setPage(10);
    slider->setX(left);
    slider->setY(_height - thumbHeight - 6);
    _title->addChild(slider);
    _sliderListener = slider->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { report(); });
    _number = std::make_shared<JInputText>(FIELD_WIDTH, FIELD_HEIGHT, "", "s9_Button");
    _number->setX(_width - FIELD_WIDTH - PAD);
    _number->setY((_height - FIELD_HEIGHT) / 2);
    _number->setText("0");
    // Setting the text from code may also land here, so the quiet flag lets only the player's
    // typing through.
    _number->setChangeFunc([this] {
        if (!_quiet && _number) typeAmount(_number->text());
    });
    _title->addChild(_number);
}

// Does nothing beyond the base call for an index outside 0 to 4 or before initUI has made the
// slider. Otherwise it can run again on the same row: the old icon is removed, the new maximum is
// set and the amount returns to 0.
void MarketPlaceDeatilListItem::setIndex(int value) {
    engine::JOpenListItem::setIndex(value);
    if (value < 0 || size_t(value) >= ROWS || !slider) return;
    const Resource& row = RESOURCES[size_t(value)];
    resourceType = row.code;
    if (_number) _number->setName(AMOUNT_NAME + std::to_string(value));
    _name->setText(TypeTexts::word(row.name));
    if (_icon) _icon->removeFromParent(true);
    _icon = engine::SkinAssets::image(row.icon);
    _icon->setWidth(ICON_SIZE);
    _icon->setHeight(ICON_SIZE);
    _icon->setX(PAD);
    _icon->setY((_height - ICON_SIZE) / 2);
    _title->addChild(_icon);
    slider->setMaximum(double(_held[size_t(value)]));
    showValue(0);
}

// The field shows what the slider reads back, not the argument, so the two agree even if the
// slider adjusts the value.
void MarketPlaceDeatilListItem::showValue(uint32_t value) {
    _quiet = true;
    if (slider) slider->setValue(value);
    if (_number) _number->setText(std::to_string(this->value()));
    _quiet = false;
}

uint32_t MarketPlaceDeatilListItem::value() const {
    // The lower bound matters because converting a negative double to an unsigned integer is
    // undefined; fractions are cut off.
    return slider ? uint32_t(std::max(0.0, slider->value())) : 0;
}

// Reads the leading digits and stops at the first other character, so "12a5" gives 12 and an empty
// text gives 0. The cap applies after each digit, so a long text cannot overflow: with a maximum
// of 250, "999" goes 9, 99, 250.
void MarketPlaceDeatilListItem::typeAmount(const std::string& digits) {
    if (!slider) return;
    double typed = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') break;
        typed = std::min(typed * 10 + (c - '0'), slider->maximum());
    }
    slider->setValue(typed);  // reports through the slider's change
    // Rewrites the field even if the slider stayed where it was, as when it already stands at 250
    // and the player types 999.
    showValue(value());
}

// Runs on slider changes and brings the field into line before the owner hears of them. The quiet
// flag is lowered again before onChange, since the owner may answer by calling showValue on this
// very row.
void MarketPlaceDeatilListItem::report() {
    if (_quiet) return;
    if (_number) {
        _quiet = true;
        _number->setText(std::to_string(value()));
        _quiet = false;
    }
    if (onChange && index() >= 0) onChange(value(), size_t(index()));
}

// The listener and both callbacks go first, so that no control can call into a row that is being
// taken apart.
void MarketPlaceDeatilListItem::dispose() {
    _sliderListener.reset();
    onChange = nullptr;
    if (_number) _number->setChangeFunc(nullptr);
    slider.reset();
    _number.reset();
    _name.reset();
    _icon.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
