/*
 * Builds and drives a row of three buttons as one value made of shared pointers, so a copy of it
 * acts on the same widgets. The owner calls build, connects the taps with listen, and then passes
 * counts and costs to applyRule and showTimeAndGold as the choice changes. On a value not built or
 * already reset, the enabling and showing methods do nothing, but listen needs a built one.
 */
#include "game/module/hospital/view/CureButtons.h"

#include <algorithm>

#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/data/type/TypeTexts.h"
#include "game/utils/TimeToMoney.h"

namespace game {

CureButtons CureButtons::build(rt::DisplayObjectContainer& parent, const std::string& timedLabel,
                               const std::string& goldLabel, double width, double height,
                               const std::function<std::pair<double, double>(Role)>& place) {
    CureButtons out;
    const bool small = height < STANDARD_HEIGHT;
    out.totalQueue = std::make_shared<GreenButton>(TypeTexts::word("totalQueue"), width, height);
    // The line break and blank add an empty second line, which leaves the lower half of the button
    // for the time; the gold button does the same for its price.
    out.timed = std::make_shared<GreenButton>(timedLabel + "\n ", width, height);
    out.gold = std::make_shared<PurpleButton>(goldLabel + "\n ", width, height);
    for (Role role : {TOTAL_QUEUE, TIMED, GOLD}) {
        const auto& button = role == TOTAL_QUEUE ? out.totalQueue : role == TIMED ? out.timed : out.gold;
        // Changes a copy of the button's own style, so whatever else the style holds stays as it
        // was.
        rt::PackTextStyle style = button->labelStyle();
        style.fontSize = small ? 17 : 20;
        button->setLabelStyle(style);
        // The names the desktop's control input presses them by.
        button->setName(role == TOTAL_QUEUE ? "cure:chooseAll" : role == TIMED ? "cure:timed" : "cure:gold");
        const auto [x, y] = place(role);
        button->setX(x);
        button->setY(y);
        button->setEnabled(false);
        parent.addChild(button);
    }
    out.timeText = std::make_shared<engine::JTextField>(width, height / 2, "00:00:00", 0xFFFFFF);
    out.timeText->setFontSize(small ? 16 : 18);
    // Keeps the text from taking the taps meant for the button under it.
    out.timeText->setTouchable(false);
    out.timeText->setY(height / 2 - 4);
    out.timed->content()->addChild(out.timeText);
    out.goldText = std::make_shared<MoneyText>(width * 2 / 3);
    out.goldText->setValue(0);
    out.goldText->setTouchable(false);
    // Under the label's first line, which ends at the middle: on a short button the price is drawn smaller
    // to fit the lower half.
    const double priceHeight = out.goldText->height();
    // At height 50 a price 30 high is scaled by (25 - 1) / 30 = 0.8, and one 20 high stays at 1. A
    // height of 0 skips the division.
    const double scale = priceHeight > 0 ? std::min(1.0, (height / 2 - 1) / priceHeight) : 1.0;
    out.goldText->setScaleX(scale);
    out.goldText->setScaleY(scale);
    out.goldText->setX((width - out.goldText->width()) / 2);  // the width as drawn
    out.goldText->setY(height / 2);
    out.gold->content()->addChild(out.goldText);
    return out;
}

void CureButtons::listen(std::vector<rt::ScopedListener>& listeners,
                         const std::function<void()>& onTotalQueue, const std::function<void()>& onTimed,
                         const std::function<void()>& onGold) const {
    // The callbacks are copied into the handlers, so the caller's function objects need not
    // outlive this call.
    listeners.emplace_back(totalQueue->addEventListener(rt::PackButton::TRIGGERED,
                                                        [onTotalQueue](rt::Event&) { onTotalQueue(); }));
    listeners.emplace_back(
        timed->addEventListener(rt::PackButton::TRIGGERED, [onTimed](rt::Event&) { onTimed(); }));
    listeners.emplace_back(
        gold->addEventListener(rt::PackButton::TRIGGERED, [onGold](rt::Event&) { onGold(); }));
}

// With 30 held, 0 chosen enables only choose all, 10 chosen enables all three, and 30 chosen
// leaves only the timed and gold buttons. With nothing held, all are off.
void CureButtons::applyRule(uint64_t chosen, uint64_t held) const {
    if (!totalQueue) return;
    totalQueue->setEnabled(chosen != held);
    timed->setEnabled(chosen != 0);
    gold->setEnabled(chosen != 0);
}

void CureButtons::disableAll() const {
    for (const auto& button : {totalQueue, timed, gold})
        if (button) button->setEnabled(false);
}

void CureButtons::reopen() const {
    if (totalQueue) {
        // Unlike applyRule, this enables choose all without looking at any count.
        totalQueue->setEnabled(true);
        timed->setEnabled(false);
        gold->setEnabled(false);
    }
    showTimeAndGold(0, 0);
}

void CureButtons::showTimeAndGold(uint64_t timeMs, uint64_t goldSeconds) const {
    if (timeText) timeText->setText(engine::TimerUtils::showTime(double(timeMs), "hh:mm:ss"));
    if (goldText) goldText->setPrice(goldOf(goldSeconds));
}

std::optional<uint64_t> CureButtons::goldOf(uint64_t goldSeconds) {
    // Capped before the cast to 32 bits: 4294967296 would otherwise wrap to 0 and be priced as no
    // time.
    return TimeToMoney::calculateTimeToCost(uint32_t(std::min<uint64_t>(goldSeconds, UINT32_MAX)));
}

bool CureButtons::refuseGoldWithoutPrice(uint64_t goldSeconds) {
    // Goes through goldOf like the display, so refusal and shown price rest on one calculation.
    return TimeToMoney::refuseWithoutPrice(goldOf(goldSeconds));
}

// Only drops this value's pointers; the buttons stay children of their parent until it removes
// them.
void CureButtons::reset() {
    *this = CureButtons{};
}

}  // namespace game
