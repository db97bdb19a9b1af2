#include "game/module/hospital/view/HospitalItem.h"

#include "engine/display/Centering.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

// Light texts: the list stands on the panel's dark content; the red plate carries the red.
constexpr uint32_t RED_LINE_COLOR = 0xFFFFFF;
constexpr double RED_FONT_SIZE = 14;
constexpr double RED_GAP = 2;

}  // namespace

HospitalItem::HospitalItem(std::shared_ptr<const ArmyTypeCfgVo> row, uint32_t held, uint32_t chosen,
                           size_t index, TapCall onTap)
    : BarbackItem(std::move(row), nullptr),
      _held(held),
      _chosen(chosen),
      _index(index),
      _onHospitalTap(std::move(onTap)) {
    _onTap = [this](const BarbackItem::Tap& tap) {
        if (_onHospitalTap) _onHospitalTap({tap.id, _held, _chosen, tap.name, _index});
    };
}

void HospitalItem::initilize() {
    BarbackItem::initilize();
    makeRedLine(0);
    dolayout();
    recoverNumb(_chosen);
}

void HospitalItem::dolayout() {
    BarbackItem::dolayout();
    // The count line moves with every layout (a loaded picture), and the red line with it.
    if (!_redText) return;
    if (_skin) _redText->setX(engine::halfShift(_skin->width() - _redText->width()));
    // By the plate: the field's own height follows its text.
    if (_countText) _redText->setY(_countText->y() - _plateHeight - RED_GAP);
    addChild(_redText);  // above the rest
}

void HospitalItem::makeRedLine(double width) {
    auto plate = engine::SkinAssets::image("img_hongsewenzibg");
    _plateHeight = plate->height();
    _redText = std::make_shared<engine::JTextField>(width > 0 ? width : plate->width(), plate->height(), "",
                                                    RED_LINE_COLOR);
    _redText->setFontSize(RED_FONT_SIZE);
    _redText->setBgSkin(plate);
    _redText->setTouchable(false);
    addChild(_redText);
}

void HospitalItem::fitRedLine(double width) {
    if (!_redText || width <= 0 || _redText->width() <= width) return;
    const std::string shown = _redText->text();
    removeChild(_redText.get());
    _redText->dispose();
    makeRedLine(width);
    _redText->setText(shown);
    dolayout();
}

void HospitalItem::numb(uint32_t value) {
    setNumb(value);
}

void HospitalItem::recoverNumb(uint32_t value) {
    _chosen = value;
    if (_redText) _redText->setText(std::to_string(value));
    numb(_held > value ? _held - value : 0);
}

void HospitalItem::dispose() {
    if (isDisposed()) return;
    _onHospitalTap = nullptr;
    if (_redText) _redText->dispose();
    _redText.reset();
    BarbackItem::dispose();
}

}  // namespace game
