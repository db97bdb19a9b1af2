#include "game/module/hospital/view/HospitalItem.h"

#include "engine/display/Centering.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr uint32_t RED = 0xFF4A3A;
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
    auto plate = engine::SkinAssets::image("img_hongsewenzibg");
    _redText = std::make_shared<engine::JTextField>(plate->width(), plate->height(), "", RED);
    _redText->setFontSize(RED_FONT_SIZE);
    _redText->setBgSkin(plate);
    _redText->setTouchable(false);
    if (_skin) _redText->setX(engine::halfShift(_skin->width() - _redText->width()));
    if (_countText) _redText->setY(_countText->y() - _redText->height() - RED_GAP);
    addChild(_redText);
    recoverNumb(_chosen);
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
