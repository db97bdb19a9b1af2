#include "game/customUI/Skin/PanelBaseSkin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/button/YellowButton.h"
#include "game/data/CityData.h"

namespace game {
namespace {

constexpr uint32_t TITLE_COLOR = 0xC2A981;
constexpr double TITLE_X = 80;
constexpr double TITLE_HEIGHT = 80;
constexpr double TITLE_FONT_SIZE = 32;
constexpr double CASH_X = 50;
constexpr double CASH_Y = 22;
constexpr double CASH_HEIGHT = 28;
constexpr double CASH_FONT_SIZE = 20;
// The content area ends this far above the layout's bottom.
constexpr double CONTAINER_BOTTOM_GAP = 2;
// On an upright stage, the frame is this much wider than its content column.
constexpr double UPRIGHT_SIDE_ROOM = 50;
// The layout's bands that span the frame from side to side and follow its width.
constexpr std::array<const char*, 1> FRAME_BANDS = {"titleBar"};
// The action button that replaces the gold button is this much narrower.
constexpr double ACTION_BUTTON_NARROWING = 50;

std::shared_ptr<engine::JButton> colouredButton(const std::string& label, const std::string& color) {
    if (color == "Red") return std::make_shared<RedButton>(label);
    if (color == "Yellow") return std::make_shared<YellowButton>(label);
    if (color == "Purple") return std::make_shared<PurpleButton>(label);
    return std::make_shared<GreenButton>(label);
}

}  // namespace

PanelBaseSkin::PanelBaseSkin(const std::string& baseName) : engine::SkinBase(baseName) {
    bindField("btn_back", btn_back);
    bindField("btn_gold", btn_gold);
}

void PanelBaseSkin::initialize() {
    engine::SkinBase::initialize();
    for (const auto& [name, button] : {std::pair{"btn_back", &btn_back}, std::pair{"btn_gold", &btn_gold}})
        if (!*button)
            throw std::runtime_error(std::string("PanelBaseSkin: the layout has no button ") + name);
    _leftC = mShow->getChildByName("leftC");
    _rightC = mShow->getChildByName("rightC");
    // Ornaments: a tap on one belongs to what lies under it, raised or not.
    for (const auto& corner : {_leftC, _rightC})
        if (corner) corner->setTouchable(false);
    fitFrameToUprightStage();

    _titleText = std::make_shared<engine::JTextField>(std::max(0.0, btn_gold->x() - TITLE_X), TITLE_HEIGHT,
                                                      " ", TITLE_COLOR, true);
    _titleText->setX(TITLE_X);
    _titleText->setFontSize(TITLE_FONT_SIZE);
    _titleText->setTouchable(false);
    mShow->addChild(_titleText);

    // Inside the button's content, so that it moves and is pressed with the button.
    _moneyText = std::make_shared<engine::JTextField>(btn_gold->buttonWidth(), CASH_HEIGHT, "0", 0xFFFFFF);
    _moneyText->setFontSize(CASH_FONT_SIZE);
    _moneyText->setHAlign(rt::HAlign::Left);
    _moneyText->setVAlign(rt::VAlign::Center);
    _moneyText->setX(CASH_X);
    _moneyText->setY(CASH_Y);
    btn_gold->content()->addChild(_moneyText);

    _container = std::make_shared<rt::Sprite>();
    _container->setY(CONTAINER_Y);
    mShow->addChild(_container);

    _containerViewWidth =
        engine::GameConfig::WIDTH_HEIGHT_RATIO == "43" ? WIDE_CONTAINER_WIDTH : CONTAINER_WIDTH;
    double height = mShow->height() - CONTAINER_Y - CONTAINER_BOTTOM_GAP;
    _containerViewHeight = height > 0 ? static_cast<uint32_t>(height) : 0;

    _registration = InterFaceRegistration(this);
}

void PanelBaseSkin::fitFrameToUprightStage() {
    const double stageWidth = engine::StageConstants::stageWidth;
    const double stageHeight = engine::StageConstants::stageHeight;
    auto bg = mShow->getChildByName("bg");
    if (!bg) return;
    const double layoutWidth = bg->width(), layoutHeight = bg->height();
    if (stageWidth <= 0 || stageWidth >= layoutWidth || stageHeight <= layoutHeight) return;
    // The content column and what its pages hang at its right edge need a little more than the
    // column's width: a frame as narrow as the stage would cut them, so a wider one of the stage's
    // shape is shrunk onto it by the panel host.
    const double contentWidth =
        engine::GameConfig::WIDTH_HEIGHT_RATIO == "43" ? WIDE_CONTAINER_WIDTH : CONTAINER_WIDTH;
    const double width = std::max(stageWidth, contentWidth + UPRIGHT_SIDE_ROOM);
    const double height = stageHeight * width / stageWidth;
    // The bands follow the frame's width; the other children of the right half are anchored on its
    // right edge.
    const double shift = width - layoutWidth;
    for (int i = 0; i < mShow->numChildren(); ++i) {
        const auto child = mShow->getChildAt(i);
        if (child == bg) continue;
        const bool band =
            std::find(FRAME_BANDS.begin(), FRAME_BANDS.end(), child->name()) != FRAME_BANDS.end();
        if (band)
            child->setWidth(width);
        else if (child->x() > layoutWidth / 2)
            child->setX(child->x() + shift);
    }
    bg->setWidth(width);
    bg->setHeight(height);
    _fittedUpright = true;
}

double PanelBaseSkin::frameWidth() const {
    if (!mShow) return 0;
    const auto bg = mShow->getChildByName("bg");
    return bg ? bg->width() : mShow->width();
}

double PanelBaseSkin::centredColumnX() const {
    return std::max(0.0, std::floor((frameWidth() - _containerViewWidth) / 2));
}

double PanelBaseSkin::roomBesideColumn() const {
    return centredColumnX();
}

void PanelBaseSkin::setConnerUp() {
    for (const auto& corner : {_leftC, _rightC}) {
        if (!corner || corner->parent() != mShow.get()) continue;
        corner->setTouchable(false);
        mShow->addChild(corner);  // to the top
    }
}

void PanelBaseSkin::setConnerVisible(bool value) {
    for (const auto& corner : {_leftC, _rightC})
        if (corner) corner->setVisible(value);
}

void PanelBaseSkin::updateResource() {
    if (!_moneyText || !CityData::player) return;
    _moneyText->setText(std::to_string(CityData::player->cash));
}

void PanelBaseSkin::centreContainer() {
    if (_container && mShow) _container->setX(centredColumnX());
}

void PanelBaseSkin::setTitle(const std::string& text) {
    if (_titleText) _titleText->setText(text);
}

std::shared_ptr<engine::JButton> PanelBaseSkin::changeGoldBtn(const std::string& label,
                                                              const std::string& color) {
    if (!mShow) throw std::logic_error("PanelBaseSkin.changeGoldBtn: the skin is disposed");
    std::shared_ptr<engine::JButton> button = colouredButton(label, color);
    button->setX(btn_gold->x());
    button->setY(btn_gold->y());
    button->setSize(std::max(1.0, btn_gold->buttonWidth() - ACTION_BUTTON_NARROWING),
                    btn_gold->buttonHeight());
    mShow->addChild(button);
    if (btn_gold->parent() == mShow.get()) {
        // The cash text goes with it.
        release(btn_gold);
        _moneyText.reset();
    }
    return button;
}

void PanelBaseSkin::release(rt::DisplayObjectPtr object) {
    if (!object) return;
    object->removeFromParent();
    object->dispose();
}

void PanelBaseSkin::dispose() {
    // Unregistered first: a broadcast must not reach a frame being taken apart.
    _registration.reset();
    for (auto* text : {&_titleText, &_moneyText}) {
        release(*text);
        text->reset();
    }
    release(_container);
    _container.reset();
    for (auto* button : {&btn_back, &btn_gold}) {
        if (*button && (*button)->parent()) release(*button);
        button->reset();
    }
    _leftC.reset();
    _rightC.reset();
    engine::SkinBase::dispose();
}

}  // namespace game
