/*
 * Shows one free-gold goal as a list row. initUI builds all parts once at fixed places, and
 * setData then only changes texts, visibility and the button's state, so a row can be reused for
 * another goal. The row stores just the goal's type and looks the goal up in FreeGoldData on each
 * setData. Pressing the button sends the claim and disables it; the next setData decides its state
 * anew from the stored goal and the pending claims.
 */
#include "game/module/freeMoney/view/FreeMoneyAlertItem.h"

#include <string>

#include "engine/display/JImage.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/module/freeMoney/data/FreeGoldData.h"
#include "game/module/freeMoney/logic/FreeNetLogic.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr uint32_t DARK_BROWN = 0x49200C;
constexpr double SIDE = 10;
constexpr double BAR_HEIGHT = 24;
constexpr double BUTTON_WIDTH = 140;
constexpr double BUTTON_HEIGHT = 70;
constexpr double COIN_SCALE = 0.4;
constexpr const char* COIN = "item/30006.img";

}  // namespace

void FreeMoneyAlertItem::initUI() {
    engine::JOpenListItem::initUI();
    _titleText = engine::JTextField::line(300, 32, 22, DARK_BROWN);
    _titleText->setHAlign(rt::HAlign::Left);
    _titleText->setX(SIDE);
    _titleText->setY(8);
    _title->addChild(_titleText);
    _award = engine::JTextField::line(120, 32, 20, DARK_BROWN);
    _award->setHAlign(rt::HAlign::Right);
    // Leaves 40 for the coin at the right: the field starts at 580 - 10 - 40 - 120 = 410 and ends
    // at 530, and the coin stands at 534.
    _award->setX(WIDTH - SIDE - 40 - 120);
    _award->setY(8);
    _title->addChild(_award);
    _coin = std::make_shared<engine::JImage>();
    _coin->setTouchable(false);
    _coin->setScaleX(COIN_SCALE);
    _coin->setScaleY(COIN_SCALE);
    _coin->setX(WIDTH - SIDE - 36);
    _coin->setY(6);
    _coin->setUrl(COIN);
    _title->addChild(_coin);
    // 580 - 20 - 140 - 10 = 410 wide, so the text ends at 420, ten short of the claim button at
    // 430.
    _word = engine::JTextField::line(WIDTH - 2 * SIDE - BUTTON_WIDTH - 10, 48, 16, DARK_BROWN);
    _word->setHAlign(rt::HAlign::Left);
    _word->setVAlign(rt::VAlign::Top);
    _word->setX(SIDE);
    _word->setY(44);
    _title->addChild(_word);
    // 150 - 14 - 24 = 112, which leaves 14 under the bar.
    const double barY = HEIGHT - 14 - BAR_HEIGHT;
    _bar = std::make_shared<engine::JProgressBar>(
        BAR_WIDTH, BAR_HEIGHT, engine::SkinAssets::s9("s9_heroEnergFillSkin", BAR_WIDTH, BAR_HEIGHT),
        engine::SkinAssets::s9("s9_heroEnergBackSkin", BAR_WIDTH, BAR_HEIGHT));
    // With a maximum of 1 the bar takes the progress as a fraction, as setData passes it.
    _bar->setMaximum(1);
    _bar->setX(SIDE);
    _bar->setY(barY);
    _title->addChild(_bar);
    _barText = engine::JTextField::line(BAR_WIDTH, BAR_HEIGHT, 16, 0xFFFFFF);
    _barText->setHAlign(rt::HAlign::Center);
    _barText->setX(SIDE);
    _barText->setY(barY);
    _title->addChild(_barText);
    auto badge = std::make_shared<rt::Sprite>();
    auto picture = engine::SkinAssets::image("img_awardBg");
    if (picture) badge->addChild(picture);
    // Without the picture the label takes the claim button's size, so the badge still has a width
    // and height to be placed by.
    auto taken = engine::JTextField::line(picture ? picture->width() : BUTTON_WIDTH,
                                          picture ? picture->height() : BUTTON_HEIGHT, 20, 0xFFFFFF);
    taken->setHAlign(rt::HAlign::Center);
    taken->setText(languageText("openservice.word3"));
    badge->addChild(taken);
    badge->setTouchable(false);
    // The badge's size comes from its children, so it is placed only after they have been added.
    badge->setX(WIDTH - SIDE - badge->width());
    badge->setY((HEIGHT - badge->height()) / 2);
    badge->setVisible(false);
    _badge = badge;
    _title->addChild(badge);
    _claim = std::make_shared<GreenButton>(languageText("openservice.word4"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _claim->setX(WIDTH - SIDE - BUTTON_WIDTH);
    _claim->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    _claimListener = _claim->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onClaim(); });
    _title->addChild(_claim);
    auto line = std::make_shared<rt::Quad>(WIDTH, 2, 0x8A7650);
    line->setY(HEIGHT - 2);
    line->setTouchable(false);
    _title->addChild(line);
}

void FreeMoneyAlertItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing; the row then shows no goal and its type becomes 0.
    const uint32_t* type = std::any_cast<uint32_t>(&value);
    auto goal = type ? FreeGoldData::getInstance().getOne(*type) : nullptr;
    _type = type ? *type : 0;
    // The type is kept even before initUI has run, but there are no parts to fill yet. The title
    // field, made first, stands for all of them.
    if (!_titleText) return;
    const std::string kind = std::to_string(_type);
    _titleText->setText(goal ? languageText("freeMoney.title" + kind) : "");
    _word->setText(goal ? languageText("freeMoney.word" + kind) : "");
    _award->setText(goal ? languageText("freeMoney.award" + kind) : "");
    _coin->setVisible(goal != nullptr);
    // A goal of 0 would divide by zero, so it shows an empty bar. Progress 3 of 4 gives 0.75.
    _bar->setValue(goal && goal->nGoal > 0 ? double(goal->nProcess) / double(goal->nGoal) : 0);
    _barText->setText(goal ? std::to_string(goal->nProcess) + "/" + std::to_string(goal->nGoal) : "");
    const bool taken = goal && goal->sState == FreeGoldVo::STATE_TAKEN;
    _badge->setVisible(taken);
    _claim->setVisible(goal && !taken);
    // Reached: the progress is at the goal and above nothing.
    const bool reached = goal && goal->nProcess >= goal->nGoal && goal->nProcess > 0;
    // Progress 5 of 5 enables the button unless a claim for this type is pending; 4 of 5 doesn't,
    // and neither does 0 of 0. Asking the store keeps the button disabled when the list is
    // refilled during the wait.
    _claim->setEnabled(reached && !FreeGoldData::getInstance().claiming(_type));
    _claim->setName("freeMoney:claim" + kind);  // for the desktop's control input
}

// The row's own empty value shows nothing.
void FreeMoneyAlertItem::clear() {
    setData(std::any());
}

void FreeMoneyAlertItem::onClaim() {
    // onClaim is public and can be called without a press, so the button's state is checked here
    // too; a second call during the wait sends nothing.
    if (!_claim || !_claim->enabled()) return;
    FreeNetLogic::requstAward4(_type);
    _claim->setEnabled(false);
}

void FreeMoneyAlertItem::dispose() {
    if (isDisposed()) return;
    // The listener's callback holds a bare this, so it is released before the button and the rest
    // of the row.
    _claimListener.reset();
    _claim.reset();
    _badge.reset();
    _bar.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
