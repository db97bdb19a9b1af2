#include "game/module/map/country/view/buildUI/ChooseArmyListItem.h"

#include <algorithm>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/ArmyTypeCfgLogic.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/customUI/others/JInputText.h"
#include "game/customUI/unit/ChooseUint.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/logic/ChooseArmyRules.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr double MARGIN = 20, ICON_X = 8, TEXT_X = 120, BOX_WIDTH = 110, BOX_HEIGHT = 32;
constexpr double SLIDER_Y = 66, INPUT_WIDTH = 100;
constexpr uint32_t NAME_COLOUR = 0xFFFFFF;

}  // namespace

ChooseArmyListItem::ChooseArmyListItem(std::shared_ptr<std::vector<uint32_t>> values,
                                       std::function<void()> changeValue, uint32_t maxTotal)
    : _values(std::move(values)), _changeValueFunc(std::move(changeValue)), _maxTotal(maxTotal) {}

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

    auto thumb = engine::SkinAssets::image("img_huakuai");
    const double thumbHeight = thumb ? thumb->height() : 44;
    const double sliderWidth = width - TEXT_X - INPUT_WIDTH - 2 * MARGIN;
    _slider = std::make_shared<engine::JSlider>(sliderWidth, thumbHeight, 16, thumb,
                                                engine::SkinAssets::s9("s9_huakuaicao"));
    _slider->setMinimum(0);
    _slider->setMaximum(DEFAULT_MAXIMUM);
    _slider->setStep(1);
    _slider->setPage(10);
    _slider->setX(TEXT_X);
    _slider->setY(SLIDER_Y);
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
    _input->setX(width - MARGIN - INPUT_WIDTH);
    _input->setY(SLIDER_Y + (thumbHeight - BOX_HEIGHT) / 2);
    _input->setText("0");
    _input->setChangeFunc([this] { onTyped(); });
    title()->addChild(_input);
}

uint32_t ChooseArmyListItem::owned() const {
    return static_cast<uint32_t>(std::max(0, ArmyInfoData::getInstance().getDataById(_armyType)));
}

void ChooseArmyListItem::setData(const std::any& value) {
    JOpenListItem::setData(value);
    const uint32_t* type = std::any_cast<uint32_t>(&value);
    if (!type) return;
    _armyType = *type;
    if (_slider) _slider->setMaximum(owned());
    if (auto row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(_armyType)) {
        if (_icon) _icon->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
        if (_nameText) _nameText->setText(TypeTexts::dbName(row->name));
    }
}

void ChooseArmyListItem::setValue(uint32_t value) {
    if (!_slider) return;
    _settling = true;
    _slider->setValue(value);
    _settling = false;
    sliderChangeHandler();
}

void ChooseArmyListItem::onTyped() {
    if (!_slider || !_input || _settling) return;
    // A long digit string saturates at what the slider allows instead of overflowing;
    // the row change runs even when the slider keeps its value, so the box shows what was kept.
    setValue(ChooseArmyRules::typedCount(_input->text(), static_cast<uint32_t>(_slider->maximum())));
}

void ChooseArmyListItem::sliderChangeHandler() {
    if (!_slider || _settling || !_values) return;
    const int at = index();
    if (at < 0 || static_cast<size_t>(at) >= _values->size()) return;
    const uint32_t mine = owned();
    const auto wanted = static_cast<uint32_t>(std::max(0.0, _slider->value()));
    const uint32_t kept =
        ChooseArmyRules::clampRow(*_values, static_cast<size_t>(at), _maxTotal, mine, wanted);
    _settling = true;
    _slider->setValue(kept);
    (*_values)[static_cast<size_t>(at)] = kept;
    if (_homeText) _homeText->setText(std::to_string(mine - std::min(mine, kept)));
    if (_input) _input->setText(std::to_string(kept));
    _settling = false;
    if (_changeValueFunc) {
        auto recount = _changeValueFunc;  // the recount may rebuild what holds this row
        recount();
    }
}

void ChooseArmyListItem::dispose() {
    if (isDisposed()) return;
    _sliderListener.reset();
    _touchListener.reset();
    _changeValueFunc = nullptr;
    if (_input) _input->setChangeFunc({});
    JOpenListItem::dispose();
}

}  // namespace game
