#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"

#include <algorithm>
#include <cstdlib>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/utils/StringUtils.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"

namespace game {

namespace {

constexpr double SIDE = 40;
constexpr double LINE_HEIGHT = 40;
constexpr double INPUT_HEIGHT = 60;
constexpr double BUTTON_WIDTH = 220;
constexpr double BUTTON_HEIGHT = 70;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;

}  // namespace

std::optional<AllianceSubManagerChangeNamePage::Params> AllianceSubManagerChangeNamePage::params;

AllianceSubManagerChangeNamePage::AllianceSubManagerChangeNamePage(double width, double height)
    : _width(width) {
    Params given = params.value_or(Params{});
    given.words.resize(5);
    _default = given.words[3];
    _maxChars = std::max(0, std::atoi(given.words[2].c_str()));
    _callBack = given.callBack;

    double y = 20;
    _title = addText(given.words[0], y, 50);
    _title->setFontSize(28);
    y += 70;
    addText(given.words[1], y, LINE_HEIGHT);
    y += LINE_HEIGHT + 10;

    _input = std::make_shared<rt::TextInput>();
    _input->setBackgroundSkin(engine::SkinAssets::s9("s9_TextBg1", width - 2 * SIDE, INPUT_HEIGHT));
    _input->setSize(width - 2 * SIDE, INPUT_HEIGHT);
    _input->setPadding(0, 12, 0, 12);
    _input->setFontSize(26);
    // Light on the field's dark background.
    _input->setColor(0xFFFFFF);
    _input->setPromptColor(0xA0A0A0);
    _input->setTextAlign(rt::HAlign::Left);
    _input->setMaxChars(_maxChars);
    _input->setRestrict(std::string(RESTRICT));
    _input->setPrompt(_default);
    _input->setX(SIDE);
    _input->setY(y);
    addChild(_input);
    y += INPUT_HEIGHT + 10;
    _remain = addText("", y, LINE_HEIGHT);
    y += LINE_HEIGHT;
    addText(TypeTexts::word("alliance.noJoinAlliance.createAlliance.createTitle"), y, LINE_HEIGHT);

    const double buttonY = std::max(y + LINE_HEIGHT + 60, height - BUTTON_HEIGHT - 40);
    addText(given.words[4], buttonY - LINE_HEIGHT - 10, LINE_HEIGHT)->setHAlign(rt::HAlign::Center);
    _confirm = std::make_shared<GreenButton>(TypeTexts::word("Confirm"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _confirm->setX((width - BUTTON_WIDTH) / 2);
    _confirm->setY(buttonY);
    addChild(_confirm);

    // The default text shows only while the field is empty and unfocused.
    _listeners.emplace_back(
        _input->addEventListener(rt::ControlEvents::FOCUS_IN, [this](rt::Event&) { _input->setPrompt(""); }));
    _listeners.emplace_back(_input->addEventListener(rt::ControlEvents::FOCUS_OUT,
                                                     [this](rt::Event&) { _input->setPrompt(_default); }));
    _listeners.emplace_back(
        _input->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { onChange(); }));
    _listeners.emplace_back(
        _confirm->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onConfirm(); }));
    onChange();
    InterFaceManager::getInstance().add(this);
}

AllianceSubManagerChangeNamePage::~AllianceSubManagerChangeNamePage() = default;

std::shared_ptr<engine::JTextField> AllianceSubManagerChangeNamePage::addText(const std::string& text,
                                                                              double y, double height) {
    auto field = std::make_shared<engine::JTextField>(_width - 2 * SIDE, height, text, TEXT_COLOUR);
    field->setHAlign(rt::HAlign::Left);
    field->setX(SIDE);
    field->setY(y);
    field->setTouchable(false);
    addChild(field);
    _texts.push_back(field);
    return field;
}

void AllianceSubManagerChangeNamePage::onChange() {
    if (!_input) return;
    const std::string text = _input->text();
    const int left = _maxChars > 0 ? std::max(0, _maxChars - _input->length()) : 0;
    _remain->setText(TypeTexts::word("alliance.hasJoinAlliance.allianceManage.name.remainChar") +
                     std::to_string(left));
    _confirm->setEnabled(!text.empty() && text != _default);
}

void AllianceSubManagerChangeNamePage::onConfirm() {
    if (!_input) return;
    const std::string text = _input->text();
    if (StringUtils::trim(text).empty() || !WordUtils::isTextOK(text)) {
        HintView::hint(REFUSED);
        return;
    }
    if (_callBack) _callBack(text);
}

void AllianceSubManagerChangeNamePage::update(const std::string& name) {
    if (_title) _title->setText(name);
    if (_input) _input->setText("");
    onChange();
}

void AllianceSubManagerChangeNamePage::dispose() {
    InterFaceManager::getInstance().remove(this);
    params.reset();
    _listeners.clear();
    _callBack = nullptr;
    _texts.clear();
    _title.reset();
    _input.reset();
    _remain.reset();
    _confirm.reset();
    rt::Sprite::dispose();
}

}  // namespace game
