/*
 * Lets the player set a bounty with a slider or by typing and hands the amount to the caller's
 * callback. The slider holds the part above MIN_REWARD, so _amount is its value plus MIN_REWARD,
 * and both ways of setting it end in showAmount. showRender builds the controls and their
 * listeners; sending runs the callback, then closes. A typed amount comes back from a separate
 * dialog through a callback that checks _life, which dispose drops first.
 */
#include "game/module/hero/view/heroReward/HeroRewardSuspend.h"

#include "engine/display/JAlert.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/StringUtils.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/module/hero/view/heroReward/JtipArrestSuspend.h"
#include "game/net/core/LanguageText.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double SIDE = 40, LINE = 36, GAP = 12, ENTRY_HEIGHT = 300, ENTRY_NARROWER = 80;
constexpr uint32_t TEXT_COLOUR = 0x49200C, NOTE_COLOUR = 0x7C0601;
constexpr uint32_t ENTRY_CHARS = 15;

// Counts as 0 without a player, which makes showRender disable typing and sending.
uint32_t coins() {
    return CityData::player ? CityData::player->coins : 0;
}

}  // namespace

void HeroRewardSuspend::open(Fun fun) {
    Suspend::showRender<HeroRewardSuspend>(engine::RenderParams{{"width", 600.0},
                                                                {"height", 690.0},
                                                                {"clickClose", false},
                                                                {"layout", std::string("midTop")},
                                                                {"fun", std::move(fun)}});
}

HeroRewardSuspend::HeroRewardSuspend() : SuspendRender(600, 690) {
    _suspendId = SUSPEND_ID;
}

HeroRewardSuspend::~HeroRewardSuspend() = default;

void HeroRewardSuspend::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    if (const auto* params = engine::RenderParams::from(data))
        if (const Fun* given = params->as<Fun>("fun")) _fun = *given;
    const double width = renderWidth(), inner = width - 2 * SIDE;
    double y = 20;
    auto title = std::make_shared<TitleRed>(languageText("heroAndSkill.hero.heroReward"), 0, width / 2);
    title->setX((width - title->width()) / 2);
    title->setY(y);
    title->setTouchable(false);
    addChild(title);
    y += title->height() + GAP;
    // y is captured by reference: each call places a field at the current y and moves y down by
    // LINE for the next one.
    auto line = [&](const std::string& text, uint32_t colour, double x = SIDE) {
        auto field = std::make_shared<engine::JTextField>(inner, LINE, text, colour);
        field->setHAlign(rt::HAlign::Left);
        field->setFontSize(20);
        field->setTouchable(false);
        field->setX(x);
        field->setY(y);
        addChild(field);
        y += LINE;
        return field;
    };
    line(languageText("heroAndSkill.hero.ownMoney"), TEXT_COLOUR);
    double coinX = SIDE;
    // The coin is placed before line runs, while y is still the top of this row. Without the image
    // coinX stays at SIDE, and the number starts at the left edge of the other texts.
    if (auto coin = engine::SkinAssets::image("img_coin_s")) {
        coin->setX(SIDE);
        coin->setY(y + (LINE - coin->height()) / 2);
        coin->setTouchable(false);
        addChild(coin);
        coinX += coin->width() + 6;
    }
    line(std::to_string(coins()), TEXT_COLOUR, coinX);
    line(languageText("tempWord151"), NOTE_COLOUR);
    line(languageText("heroAndSkill.hero.setRewardMoney"), TEXT_COLOUR);
    line(languageText("heroAndSkill.hero.minRewardMoney"), NOTE_COLOUR);
    y += GAP;

    auto thumb = engine::SkinAssets::image("img_huakuai");
    // The fallback of 40 keeps room for the slider when the skin has no thumb image.
    const double thumbHeight = thumb ? thumb->height() : 40;
    _slider = std::make_shared<engine::JSlider>(SLIDER_WIDTH, thumbHeight, 16, thumb,
                                                engine::SkinAssets::s9("s9_huakuaicao", SLIDER_WIDTH, 16));
    _slider->setMinimum(0);
    // 25000 coins give a range of 0 to 15000, standing for bounties of 10000 to 25000. The
    // comparison keeps the unsigned subtraction from wrapping when the player holds less than
    // MIN_REWARD.
    _slider->setMaximum(coins() > MIN_REWARD ? double(coins() - MIN_REWARD) : 0.0);
    _slider->setStep(1);
    _slider->setPage(20);
    _slider->setValue(0);
    _slider->setX((width - SLIDER_WIDTH) / 2);
    _slider->setY(y);
    addChild(_slider);
    _listeners.emplace_back(
        _slider->addEventListener("change", [this](rt::Event&) { slider_changeHandler(); }));
    y += thumbHeight + GAP;

    _enter =
        std::make_shared<GreenButton>(languageText("heroAndSkill.hero.sendNUM"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _enter->setX((width - BUTTON_WIDTH) / 2);
    _enter->setY(y);
    addChild(_enter);
    _listeners.emplace_back(
        _enter->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onEnter(); }));
    y += BUTTON_HEIGHT + GAP;
    // The label ends in a blank second line, the space the coin and the amount are laid over
    // below.
    _send = std::make_shared<PurpleButton>(languageText("heroAndSkill.hero.sendReward") + "\n ", BUTTON_WIDTH,
                                           BUTTON_HEIGHT);
    _send->setX((width - BUTTON_WIDTH) / 2);
    _send->setY(y);
    addChild(_send);
    _listeners.emplace_back(
        _send->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSend(); }));
    if (auto coin = engine::SkinAssets::image("img_coin_s")) {
        coin->setX(_send->x() + BUTTON_WIDTH / 2 - 60);
        coin->setY(y + BUTTON_HEIGHT / 2 + 2);
        coin->setTouchable(false);
        addChild(coin);
    }
    _amountText = std::make_shared<engine::JTextField>(BUTTON_WIDTH / 2, 28, "", 0xFFFFFF);
    _amountText->setFontSize(20);
    _amountText->setTouchable(false);
    _amountText->setX(_send->x() + BUTTON_WIDTH / 2 - 30);
    _amountText->setY(y + BUTTON_HEIGHT / 2);
    addChild(_amountText);

    auto closeButton = std::make_shared<CloseButton>();
    closeButton->setX(width - closeButton->width() - 4);
    closeButton->setY(4);
    addChild(closeButton);
    _listeners.emplace_back(
        closeButton->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); }));

    // Exactly 10000 coins also locks the controls, as the slider would have no range.
    if (coins() <= MIN_REWARD) {
        _slider->setVisible(false);
        _enter->setEnabled(false);
        _send->setEnabled(false);
    }
    showAmount();
}

void HeroRewardSuspend::slider_changeHandler() {
    if (!_slider) return;
    // The cast drops any fraction, so a slider value of 2345.7 gives 12345.
    _amount = MIN_REWARD + static_cast<uint32_t>(_slider->value());
    showAmount();
}

void HeroRewardSuspend::showAmount() {
    if (_amountText) _amountText->setText(std::to_string(_amount));
}

void HeroRewardSuspend::onEnter() {
    // The entry dialog may still be open when this pop-over is disposed. The weak pointer then
    // finds _life gone, and a late answer is dropped before it touches this object.
    std::weak_ptr<int> life = _life;
    JtextSuspend::Fun take = [this, life](const std::string& text) {
        if (!life.expired()) takeAmount(text);
    };
    engine::JAlert::showRender<JtipArrestSuspend>(
        engine::RenderParams{{"title", languageText("tempWord152")},
                             {"maxChar", ENTRY_CHARS},
                             {"fun", take},
                             {"renderWidth", renderWidth() - ENTRY_NARROWER},
                             {"renderHeight", ENTRY_HEIGHT}},
        engine::RenderParams{{"clickClose", true}, {"backTouchable", true}});
}

void HeroRewardSuspend::takeAmount(const std::string& text) {
    // Parsed in 64 bits because 15 digits can exceed 32. Empty or unreadable text becomes 0 and so
    // falls under the minimum.
    const uint64_t value = text.empty() ? 0 : engine::StringUtils::wholeNumber<uint64_t>(text).value_or(0);
    if (value < MIN_REWARD) {
        HintView::hint(languageText("tempWord153"));
        return;
    }
    // The cap comes before the narrowing, so no digits are lost: with 25000 coins a typed 99999
    // becomes 25000.
    _amount = static_cast<uint32_t>(std::min<uint64_t>(value, coins()));
    if (_slider) _slider->setValue(double(_amount - MIN_REWARD));
    // Reading the slider back keeps the figure shown equal to the value the slider took.
    _amount = MIN_REWARD + static_cast<uint32_t>(_slider ? _slider->value() : 0);
    showAmount();
}

void HeroRewardSuspend::onSend() {
    if (_fun) {
        Fun call = _fun;  // the call may close this pop-over
        call(_amount);
    }
    close();
}

void HeroRewardSuspend::close() {
    dispatchClose();
}

// A second call returns at once. _life and the listeners go before the base disposal, so neither a
// late entry nor an event from a control reaches a half-disposed object.
void HeroRewardSuspend::dispose() {
    if (isDisposed()) return;
    _life.reset();
    _listeners.clear();
    _fun = nullptr;
    SuspendRender::dispose();
}

}  // namespace game
