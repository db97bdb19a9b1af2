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
#include "game/configs/ArmyTypeCfgLogic.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/type/TypeTexts.h"

namespace game {

namespace {

constexpr double MARGIN = 30;
constexpr double PICTURE_SIZE = 90;
constexpr double HEADER_Y = 25;
constexpr double LINE_HEIGHT = 30;
constexpr double BUTTON_WIDTH = 200;
constexpr double BUTTON_HEIGHT = 60;
constexpr double BUTTON_BOTTOM = 25;
constexpr double SLIDER_GAP = 20;
constexpr double VALUE_WIDTH = 90;
// Texts on the light pop-up background.
constexpr uint32_t DARK = 0x49200C;

std::shared_ptr<engine::JTextField> text(double width, double height, uint32_t colour, double size,
                                         rt::HAlign align = rt::HAlign::Left) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", colour);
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
    if (!params) return;
    _armyId = uint32_t(params->number("armyId"));
    _maxNum = uint32_t(std::max(0.0, params->number("maxNum")));
    _isTreat = params->flag("isTreat", true);
    _row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(_armyId);
    build();
}

void BarbackSummonAttPage::build() {
    const double width = renderWidth();
    _picture = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_IconBg"));
    _picture->setX(MARGIN);
    _picture->setY(HEADER_Y);
    _picture->setTouchable(false);
    addChild(_picture);
    const double textX = MARGIN + PICTURE_SIZE + 20;
    const double textWidth = width - textX - MARGIN - 50;
    _nameText = text(textWidth, 36, DARK, 26);
    _nameText->setX(textX);
    _nameText->setY(HEADER_Y);
    addChild(_nameText);
    _heldText = text(textWidth, LINE_HEIGHT, DARK, 20);
    _heldText->setX(textX);
    _heldText->setY(HEADER_Y + 40);
    _heldText->setText(TypeTexts::word("barBackSkin.hurt") + std::to_string(_maxNum));
    addChild(_heldText);
    _upkeepText = text(textWidth, LINE_HEIGHT, DARK, 20);
    _upkeepText->setX(textX);
    _upkeepText->setY(HEADER_Y + 40 + LINE_HEIGHT);
    addChild(_upkeepText);
    if (_row) {
        _picture->setUrl(ArmyTypeCfgLogic::getArmyUrl(*_row));
        _nameText->setText(TypeTexts::dbName(_row->name));
        _upkeepText->setText(TypeTexts::word("barBackSkin.cost") + std::to_string(_row->military));
    }

    closeBtn = std::make_shared<CloseButton>();
    closeBtn->setX(width - closeBtn->width() - 10);
    closeBtn->setY(10);
    addChild(closeBtn);
    _listeners.emplace_back(
        closeBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { dispatchClose(); }));

    const double buttonY = renderHeight() - BUTTON_BOTTOM - BUTTON_HEIGHT;
    const double sliderY = buttonY - SLIDER_GAP - 40;
    slider = engine::ViewBaseSkin::create<TwoButtonSlider>(width - 2 * MARGIN - VALUE_WIDTH - 10, [this] {
        if (slider) setCount(uint32_t(std::max(0.0, std::round(slider->value()))));
    });
    slider->slider->setMaximum(_maxNum);
    slider->btn->setVisible(false);
    slider->btn2->setVisible(false);
    slider->setX(MARGIN);
    slider->setY(sliderY);
    addChild(slider);
    _valueText = text(VALUE_WIDTH, 40, DARK, 22, rt::HAlign::Center);
    _valueText->setBgSkin(engine::SkinAssets::s9("s9_shuzhixianshi", VALUE_WIDTH, 40));
    _valueText->setX(width - MARGIN - VALUE_WIDTH);
    _valueText->setY(sliderY);
    addChild(_valueText);

    disbandBtn = std::make_shared<RedButton>(TypeTexts::word("barBackSkin.del"), BUTTON_WIDTH, BUTTON_HEIGHT);
    disbandBtn->setX((width - BUTTON_WIDTH) / 2);
    disbandBtn->setY(buttonY);
    addChild(disbandBtn);
    _listeners.emplace_back(
        disbandBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onDisband(); }));
    setCount(0);
}

void BarbackSummonAttPage::setCount(uint32_t value) {
    if (_settling) return;
    _count = std::min(value, _maxNum);
    _settling = true;
    if (slider) slider->setValue(_count);
    _settling = false;
    if (_valueText) _valueText->setText(std::to_string(_count));
    if (disbandBtn) disbandBtn->setEnabled(_count != 0);
}

void BarbackSummonAttPage::onDisband() {
    if (_count == 0 || !_isTreat) return;
    const int32_t number = int32_t(std::min<uint32_t>(_count, INT32_MAX));
    if (disbandWounded) disbandWounded(_armyId, number);
    // The count pop-up beneath closes too, without its close handler.
    Suspend::closeAll();
}

void BarbackSummonAttPage::dispose() {
    if (isDisposed()) return;
    _listeners.clear();
    if (slider) slider->dispose();
    slider.reset();
    disbandBtn.reset();
    closeBtn.reset();
    _picture.reset();
    SuspendRender::dispose();
}

}  // namespace game
