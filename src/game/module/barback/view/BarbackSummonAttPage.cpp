/*
 * Shows one army type in full and lets the player disband a chosen number of it. `showRender`
 * reads the parameters, works out how many can be disbanded and calls `build`, which lays the page
 * out downwards: the description and value builders each return the y at which the next part may
 * start. From then on `setCount` keeps the slider, the number and the disband button in agreement,
 * and `onDisband` sends that count. The same page serves held troops and wounded ones, told apart
 * by `_isTreat`.
 */
#include "game/module/barback/view/BarbackSummonAttPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/display/JButton.h"
#include "engine/display/JIcon.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ArmyRestrainCfgVo.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/ArmyType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/barback/logic/BarbackLogic.h"
#include "game/module/barback/logic/BarbackNetLogic.h"
#include "game/module/barback/view/BarbackSummonAttDeatilPage.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double MARGIN = 30;
constexpr double PICTURE_SIZE = 90;
constexpr double HEADER_Y = 25;
constexpr double LINE_HEIGHT = 21;
constexpr double LINE_FONT = 15;
constexpr double VALUE_ROW = 22;
constexpr double BUTTON_WIDTH = 160;
constexpr double BUTTON_HEIGHT = 50;
constexpr double BUTTON_BOTTOM = 15;
constexpr double VALUE_WIDTH = 80;
constexpr double GAP = 10;
constexpr double MIN_LIST_HEIGHT = 200;
// Texts on the light pop-up background.
constexpr uint32_t DARK = 0x49200C;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t LIGHT = 0xFEE9BC;
constexpr double BOX_PAD = 3;

std::shared_ptr<rt::Quad> rule(double x, double y, double width) {
    auto line = std::make_shared<rt::Quad>(std::max(1.0, width), 2, DARK);
    line->setAlpha(0.5);
    line->setX(x);
    line->setY(y);
    line->setTouchable(false);
    return line;
}

std::shared_ptr<engine::JTextField> text(double width, double height, uint32_t colour, double size,
                                         rt::HAlign align = rt::HAlign::Left, bool bold = false) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", colour, bold);
    field->setFontSize(size);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

}  // namespace

BarbackSummonAttPage::BarbackSummonAttPage() {
    _suspendId = "BarbackSummonAttPage";
}

void BarbackSummonAttPage::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    // Without readable parameters nothing is built, so the members made by `build` stay null.
    if (!params) return;
    _armyId = uint32_t(params->number("armyId"));
    // Raised to 0 before the conversion, because a negative double has no defined unsigned value.
    _maxNum = uint32_t(std::max(0.0, params->number("maxNum")));
    _isTreat = params->flag("isTreat", true);
    // May be null for an unknown type; the code below tests it and then leaves the picture and the
    // name unset.
    _row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(_armyId);
    // For wounded troops the caller's `maxNum` is the number at hand. Otherwise the stored number
    // is used and `maxNum` plays no part; a negative answer counts as none.
    _held = _isTreat ? _maxNum : uint32_t(std::max(0, ArmyInfoData::getInstance().getDataById(_armyId)));
    build();
}

// Writes four lines from `y` downwards and returns the y below the last, 84 further on. The dark
// box reaches 3 beyond the lines on each side, so the caller adds that margin itself.
double BarbackSummonAttPage::buildDescription(double x, double y, double width) {
    const BarbackLogic& logic = BarbackLogic::getInstance();
    const auto restrain = logic.getRestrainCfgVoByType(_armyId);
    // Function type 2 changes two things here: the wording of the second line, and the last line,
    // which turns light and plain instead of red and bold.
    const bool tactical = _row && _row->function_type == 2;
    struct Line {
        std::string words;
        uint32_t colour;
        bool bold;
    };
    const Line lines[] = {
        {TypeTexts::word("barBackSkin.aType") +
             (_row ? ArmyType::getOrogonalTypeWord(_row->original_type) : std::string()),
         LIGHT, true},
        {logic.getSTypeDes(
             TypeTexts::word(tactical ? "barBackSkin.restrainStrongType" : "barBackSkin.restrainType"),
             restrain.get(), "、", "restraintype"),
         GREEN, true},
        {logic.getSTypeDes(TypeTexts::word("barBackSkin.berestrainType"), restrain.get(), "、",
                           "berestraintype"),
         RED, true},
        // The counter rule is a warning for ordinary troops only.
        {TypeTexts::word("barBackSkin.restrainStrongTypeDes"), tactical ? LIGHT : RED, !tactical},
    };
    // The lines stand on a dark box, where the green and the red read.
    auto box =
        engine::SkinAssets::s9("s9_bgNongchangshuju", width + 2 * BOX_PAD, 4 * LINE_HEIGHT + 2 * BOX_PAD);
    box->setX(x - BOX_PAD);
    box->setY(y - BOX_PAD);
    box->setTouchable(false);
    addChild(box);
    for (const Line& line : lines) {
        auto field = text(width, LINE_HEIGHT, line.colour, LINE_FONT, rt::HAlign::Left, line.bold);
        field->setText(line.words);
        field->setX(x);
        field->setY(y);
        addChild(field);
        _desTexts.push_back(field);
        y += LINE_HEIGHT;
    }
    return y;
}

// Lays eight values out in two columns of four and returns the lower edge of their box.
double BarbackSummonAttPage::buildValues(double y, double width) {
    auto box = engine::SkinAssets::s9("s9_bgNongchangshuju", width, 4 * VALUE_ROW + GAP);
    box->setX(MARGIN);
    box->setY(y);
    box->setTouchable(false);
    addChild(box);
    // Stands in when there is no army row, so that the grid is still complete and shows the row's
    // default values.
    const ArmyTypeCfgVo empty;
    const ArmyTypeCfgVo& row = _row ? *_row : empty;
    // The number held has to stay first, because `_heldText` is taken from the front of the list
    // below.
    const std::pair<const char*, uint64_t> values[] = {
        {_isTreat ? "barBackSkin.hurt" : "barBackSkin.has", _held},
        {"barBackSkin.cost", row.military},
        {"barBackSkin.score", row.score},
        {"barBackSkin.carry", row.carry},
        {"barBackSkin.att", row.attack},
        {"barBackSkin.def", row.def},
        {"barBackSkin.hp", row.life},
        {"barBackSkin.speed", row.speed},
    };
    const double column = width / 2;
    for (size_t i = 0; i < std::size(values); ++i) {
        auto field = text(column - 2 * GAP, VALUE_ROW, 0xFEE9BC, 16);
        field->setText(TypeTexts::word(values[i].first) + std::to_string(values[i].second));
        // The columns fill downwards: entry 5, the defence, has 5 / 4 = 1 and 5 % 4 = 1, which is
        // the right column, second row.
        field->setX(MARGIN + GAP + column * double(i / 4));
        field->setY(y + GAP / 2 + VALUE_ROW * double(i % 4));
        addChild(field);
        _valueTexts.push_back(field);
    }
    _heldText = _valueTexts.front();
    return y + box->height();
}

void BarbackSummonAttPage::build() {
    const double width = renderWidth();
    const double height = renderHeight();
    _picture = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_IconBg"));
    _picture->setX(MARGIN);
    _picture->setY(HEADER_Y);
    _picture->setTouchable(false);
    addChild(_picture);
    // The name and the description in the right two thirds.
    const double textX = std::max(MARGIN + PICTURE_SIZE + 20, width / 3);
    const double textWidth = std::max(1.0, width - textX - MARGIN - 40);
    _nameText = text(textWidth, 30, DARK, 24, rt::HAlign::Left, true);
    _nameText->setX(textX);
    _nameText->setY(HEADER_Y - 5);
    addChild(_nameText);
    addChild(rule(textX, HEADER_Y + 27, textWidth));
    if (_row) {
        _picture->setUrl(ArmyTypeCfgLogic::getArmyUrl(*_row));
        _nameText->setText(TypeTexts::dbName(_row->name));
    }
    const double descriptionEnd = buildDescription(textX, HEADER_Y + 35, textWidth) + BOX_PAD;
    // Starts below whichever reaches further down, the description or the picture.
    const double valuesY = std::max(descriptionEnd, HEADER_Y + PICTURE_SIZE) + 4;
    // The values take the whole width when the bonus list still has room under them, else the left half
    // with the list beside them.
    const double lineY = height - BUTTON_BOTTOM - BUTTON_HEIGHT - GAP;
    // The height the list would get under the values, with a gap of 10 above and below it. At a
    // page height of 640 the rule lies at 565 and the values end at 249, leaving 296, so the list
    // goes below. At 400 the rule lies at 325 and only 56 are left, under the 200 needed, so it
    // goes beside them.
    const double stackedRoom = lineY - (valuesY + 4 * VALUE_ROW + GAP) - 2 * GAP;
    const bool stacked = stackedRoom >= MIN_LIST_HEIGHT;
    const double valuesWidth = stacked ? width - 2 * MARGIN : width / 2 - MARGIN - GAP / 2;
    const double valuesEnd = buildValues(valuesY, valuesWidth);

    closeBtn = std::make_shared<CloseButton>();
    closeBtn->setX(width - closeBtn->width() - 10);
    closeBtn->setY(10);
    addChild(closeBtn);
    _listeners.emplace_back(
        closeBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { dispatchClose(); }));

    // The bottom row: the slider with the count beside it, and the disband button.
    const double buttonY = height - BUTTON_BOTTOM - BUTTON_HEIGHT;
    disbandBtn = std::make_shared<RedButton>(TypeTexts::word("barBackSkin.del"), BUTTON_WIDTH, BUTTON_HEIGHT);
    disbandBtn->setX(width - MARGIN - BUTTON_WIDTH);
    disbandBtn->setY(buttonY);
    addChild(disbandBtn);
    _listeners.emplace_back(
        disbandBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onDisband(); }));
    _valueText = text(VALUE_WIDTH, 40, DARK, 22, rt::HAlign::Center);
    _valueText->setBgSkin(engine::SkinAssets::s9("s9_shuzhixianshi", VALUE_WIDTH, 40));
    _valueText->setX(disbandBtn->x() - GAP - VALUE_WIDTH);
    _valueText->setY(buttonY + (BUTTON_HEIGHT - 40) / 2);
    addChild(_valueText);
    // The callback tests `slider` because the member is still null until `create` has returned.
    // The value is rounded to a whole number and kept from going below 0 before it is made
    // unsigned.
    slider =
        engine::ViewBaseSkin::create<TwoButtonSlider>(std::max(1.0, _valueText->x() - GAP - MARGIN), [this] {
            if (slider) setCount(uint32_t(std::max(0.0, std::round(slider->value()))));
        });
    // The slider runs up to the number held, the same limit `setCount` applies.
    slider->slider->setMaximum(_held);
    slider->btn->setVisible(false);
    slider->btn2->setVisible(false);
    slider->setX(MARGIN);
    slider->setY(buttonY + (BUTTON_HEIGHT - slider->height()) / 2);
    addChild(slider);
    addChild(rule(MARGIN, lineY, width - 2 * MARGIN));

    // What raises the type, in the room left.
    const double listX = stacked ? MARGIN : width / 2 + GAP / 2;
    // Beside the values the list starts level with them; below them it starts one gap under their
    // box. Either way its height ends 10 above the rule.
    const double listY = stacked ? valuesEnd + GAP : valuesY;
    _detail = std::make_shared<BarbackSummonAttDeatilPage>(
        stacked ? width - 2 * MARGIN : width / 2 - MARGIN - GAP / 2, std::max(1.0, lineY - listY - 10), _row);
    _detail->setX(listX);
    _detail->setY(listY);
    addChild(_detail);
    // Comes last, since it writes to the slider, the number and the button made above. It starts
    // the page at 0 with the disband button off.
    setCount(0);
}

void BarbackSummonAttPage::setCount(uint32_t value) {
    // Setting the slider below can fire its change callback, which calls this method again. The
    // flag ends that inner call, so the count is settled once.
    if (_settling) return;
    // Never more than is held: asking for 500 with 300 held gives 300.
    _count = std::min(value, _held);
    _settling = true;
    // Written back even when the slider itself started the change, so that its handle moves to the
    // whole, capped number.
    if (slider) slider->setValue(_count);
    _settling = false;
    if (_valueText) _valueText->setText(std::to_string(_count));
    if (disbandBtn) disbandBtn->setEnabled(_count != 0);
}

// Sends the count and then closes the pop-ups. The closing comes last because it may dispose this
// page, and no member is used after it.
void BarbackSummonAttPage::onDisband() {
    if (_count == 0) return;
    // The request takes a signed number, so a count above INT32_MAX is cut to it instead of
    // turning negative.
    const int32_t number = int32_t(std::min<uint32_t>(_count, INT32_MAX));
    // Held troops are disbanded through the barracks' network call; wounded ones go to the
    // `disbandWounded` callback when one is set.
    if (!_isTreat)
        BarbackNetLogic::disbandArmy(_armyId, number);
    else if (disbandWounded)
        disbandWounded(_armyId, number);
    // The count pop-up beneath closes too, without its close handler.
    Suspend::closeAll();
}

void BarbackSummonAttPage::dispose() {
    // Makes a second call harmless.
    if (isDisposed()) return;
    // The handlers capture this page, so they are removed before the buttons they belong to are
    // let go.
    _listeners.clear();
    if (slider) slider->dispose();
    slider.reset();
    disbandBtn.reset();
    closeBtn.reset();
    _picture.reset();
    // The bonus list is disposed by hand before the base, which ends its registration for
    // equipment changes.
    if (_detail) _detail->dispose();
    _detail.reset();
    _desTexts.clear();
    _valueTexts.clear();
    _heldText.reset();
    SuspendRender::dispose();
}

}  // namespace game
