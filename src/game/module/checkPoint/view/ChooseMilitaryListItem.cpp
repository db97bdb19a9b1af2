#include "game/module/checkPoint/view/ChooseMilitaryListItem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/ArmyTypeCfgLogic.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/customUI/others/JInputText.h"
#include "game/customUI/unit/ChooseUint.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/module/map/country/logic/ChooseArmyRules.h"
#include "game/net/core/LanguageText.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr double TEXT_X = 110, INPUT_WIDTH = 100, BOX_HEIGHT = 32, SLIDER_Y = 52, MARGIN = 14;
constexpr uint32_t NO_OWN_LIMIT = std::numeric_limits<uint32_t>::max();

}  // namespace

ChooseMilitaryListItem::ChooseMilitaryListItem(double width, std::shared_ptr<Shared> shared,
                                               std::function<void()> changeValue)
    : _width(width), _shared(std::move(shared)), _changeValueFunc(std::move(changeValue)) {}

ChooseMilitaryListItem::~ChooseMilitaryListItem() = default;

void ChooseMilitaryListItem::initUI() {
    JOpenListItem::initUI();
    if (auto bg = engine::SkinAssets::s9("s9_militaryBg", _width, ROW_HEIGHT)) title()->addChild(bg);
    _icon = engine::JUnit::create<ChooseUint>();
    _icon->setX(8);
    _icon->setY((ROW_HEIGHT - _icon->height()) / 2);
    _icon->setTouchable(false);
    title()->addChild(_icon);
    _nameText = std::make_shared<engine::JTextField>(_width - TEXT_X - MARGIN, 36, "", 0xFFFFFF);
    _nameText->setHAlign(rt::HAlign::Left);
    _nameText->setX(TEXT_X);
    _nameText->setY(8);
    _nameText->setTouchable(false);
    title()->addChild(_nameText);

    auto thumb = engine::SkinAssets::image("img_huakuai");
    const double thumbHeight = thumb ? thumb->height() : 44;
    _slider = std::make_shared<engine::JSlider>(_width - TEXT_X - INPUT_WIDTH - 2 * MARGIN, thumbHeight, 16,
                                                thumb, engine::SkinAssets::s9("s9_huakuaicao"));
    _slider->setMinimum(0);
    _slider->setMaximum(_shared ? _shared->typeMax : 0);
    _slider->setStep(1);
    _slider->setX(TEXT_X);
    _slider->setY(SLIDER_Y - thumbHeight / 4);
    _sliderListener =
        _slider->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { sliderChangeHandler(); });
    // Dragging the slider never scrolls the list.
    _touchListener = _slider->addEventListener(rt::TouchEvent::TOUCH, [](rt::Event& event) {
        if (const auto* touch = dynamic_cast<rt::TouchEvent*>(&event);
            touch && touch->getTouch(nullptr, rt::TouchPhase::BEGAN))
            event.stopPropagation();
    });
    title()->addChild(_slider);
    _input = std::make_shared<JInputText>(INPUT_WIDTH, BOX_HEIGHT, "", "s9_shuzhixianshi");
    _input->setX(_width - MARGIN - INPUT_WIDTH);
    _input->setY(SLIDER_Y);
    _input->setText("0");
    _input->setChangeFunc([this] { onTyped(); });
    title()->addChild(_input);

    _cover = std::make_shared<rt::Quad>(_width, ROW_HEIGHT, 0x000000);
    _cover->setAlpha(0.5);
    _cover->setVisible(false);
    title()->addChild(_cover);
    _lock = engine::SkinAssets::image("img_lock");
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

void ChooseMilitaryListItem::setLocked(bool value) {
    _locked = value;
    _cover->setVisible(value);
    if (_lock) _lock->setVisible(value);
    _lockText->setVisible(value);
    _slider->setVisible(!value);
    _input->setVisible(!value);
}

void ChooseMilitaryListItem::setData(const std::any& value) {
    JOpenListItem::setData(value);
    const int* at = std::any_cast<int>(&value);
    if (!at || !_shared || *at < 0 || size_t(*at) >= _shared->ownerList.size() || !_slider) return;
    _armyId = _shared->ownerList[size_t(*at)].armyId;
    _slider->setMaximum(_shared->typeMax);
    auto row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(_armyId);
    // A type the table lacks shows nothing and is never locked.
    _icon->setUrl(row ? row->catalog + "/" + std::to_string(row->icon) + ".img" : std::string());
    _nameText->setText(row ? TypeTexts::dbName(row->name) : "");
    setLocked(row && CountryCheckPointLogic::armyLocked(_armyId));
    const uint32_t held = size_t(*at) < _shared->values.size() ? _shared->values[size_t(*at)] : 0;
    _settling = true;
    _slider->setValue(held);
    _input->setText(std::to_string(held));
    _settling = false;
}

void ChooseMilitaryListItem::setValue(uint32_t value) {
    if (!_slider) return;
    _settling = true;
    _slider->setValue(value);
    _settling = false;
    sliderChangeHandler();
}

void ChooseMilitaryListItem::onTyped() {
    if (!_slider || !_input || _settling) return;
    setValue(ChooseArmyRules::typedCount(_input->text(), static_cast<uint32_t>(_slider->maximum())));
}

void ChooseMilitaryListItem::sliderChangeHandler() {
    if (!_slider || _settling || !_shared) return;
    const int at = index();
    if (at < 0 || size_t(at) >= _shared->values.size()) return;
    const auto wanted = static_cast<uint32_t>(std::max(0.0, _slider->value()));
    const uint32_t kept =
        ChooseArmyRules::clampRow(_shared->values, size_t(at), _shared->typeMax, NO_OWN_LIMIT, wanted);
    _settling = true;
    _slider->setValue(kept);
    _shared->values[size_t(at)] = kept;
    _input->setText(std::to_string(kept));
    _settling = false;
    if (_changeValueFunc) {
        auto recount = _changeValueFunc;  // the recount may refill the list that holds this row
        recount();
    }
}

void ChooseMilitaryListItem::dispose() {
    if (isDisposed()) return;
    _sliderListener.reset();
    _touchListener.reset();
    _changeValueFunc = nullptr;
    if (_input) _input->setChangeFunc({});
    JOpenListItem::dispose();
}

}  // namespace game
