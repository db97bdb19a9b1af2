/*
 * Lays out the reward dialog once in the constructor and fills it in showRender from a
 * configuration row and an optional entry. The entry decides the button's look and is what a claim
 * names. A claim is sent through DayLoginNetLogic under a cool-down flag that the reply reader
 * clears, so the dialog can close without waiting for the answer.
 */
#include "game/module/dayLogin/view/DayItemAlert.h"

#include <string>
#include <vector>

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/alert/MirroredFrame.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/YellowButton.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/dayLogin/logic/DayLoginNetLogic.h"
#include "game/module/dayLogin/view/DayClaimLook.h"
#include "game/module/dayLogin/view/DayItemAlertListItem.h"

namespace game {

namespace {

constexpr double TITLE_TOP = 20;
constexpr double TITLE_HEIGHT = 50;
constexpr double LIST_TOP = 90;
constexpr double BUTTON_BOTTOM = 30;

}  // namespace

DayItemAlert::DayItemAlert() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    addMirroredFrame(*this, "s9_payGiftMore", WIDTH, HEIGHT);
    // 160 less than the window and starting at 80, so the centred title keeps equal margins on
    // both sides.
    titleTime = engine::JTextField::line(WIDTH - 160, TITLE_HEIGHT, 26, 0xFFE27A);
    titleTime->setHAlign(rt::HAlign::Center);
    titleTime->setX(80);
    titleTime->setY(TITLE_TOP);
    addChild(titleTime);
    closeBtn = std::make_shared<CloseButton>();
    closeBtn->setName("dayItem:close");  // for the desktop's control input
    closeBtn->setX(WIDTH - closeBtn->width() - 6);
    closeBtn->setY(6);
    _closeListener = closeBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });
    addChild(closeBtn);
    // Measured up from the bottom edge: 500 - 30 - 80 puts the button at 390. The list then gets
    // 390 - 10 - 90 = 290, a little under three rows of 100.
    const double buttonY = HEIGHT - BUTTON_BOTTOM - BUTTON_HEIGHT;
    listItem = std::make_shared<engine::JList>(ROW_WIDTH, buttonY - 10 - LIST_TOP, [] {
        return engine::JOpenListItem::create<DayItemAlertListItem>(ROW_WIDTH, ROW_HEIGHT);
    });
    listItem->setGap(0);
    listItem->setX((WIDTH - ROW_WIDTH) / 2);
    listItem->setY(LIST_TOP);
    addChild(listItem);
    receiveBtn =
        std::make_shared<YellowButton>(TypeTexts::word("dayLogin.receiveAward"), BUTTON_WIDTH, BUTTON_HEIGHT);
    DayClaimLook::styleLabel(*receiveBtn);
    receiveBtn->setName("dayItem:claim");
    receiveBtn->setX((WIDTH - BUTTON_WIDTH) / 2);
    receiveBtn->setY(buttonY);
    // Calls the virtual method, so a derived dialog's own claim runs from this same listener.
    _receiveListener =
        receiveBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onReceiveBtn(); });
    addChild(receiveBtn);
}

void DayItemAlert::showRender(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so unsuitable
    // data ends here with the title and rows unfilled.
    const auto* shown = std::any_cast<DayItemAlertData>(&data);
    if (!shown || !shown->cfgVo) return;
    cfgVo = shown->cfgVo;
    dataVo = shown->dataVo;
    titleTime->setText(TypeTexts::word("dayLogin.di") + std::to_string(cfgVo->dayId) +
                       TypeTexts::word("dayLogin.award"));
    std::vector<std::any> entries;
    for (const CfgItemTypeNum& prize : cfgVo->itemTypeVec())
        entries.emplace_back(DayItemAlertEntry{prize.itemType, prize.itemTypeNum, ""});
    listItem->setDatas(std::move(entries));
    // Without an entry the title and rewards are still shown; the button keeps its present look,
    // and onReceiveBtn ignores a press.
    if (!dataVo) return;
    const DayClaimLook look = DayClaimLook::ofDay(cfgVo->dayId, dataVo.get());
    receiveBtn->setText(TypeTexts::word(look.label));
    receiveBtn->setEnabled(look.enabled);
    // Opened again before a claim's answer, the dialog shows its claim waiting (after its look is set,
    // so that the answer gives back the look, not a claim the entry does not allow).
    receiveBtn->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    receiveBtn->setCdFlag(CdFlag::DAY_LOGIN);
}

void DayItemAlert::onReceiveBtn() {
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    // The flag is shared with the sign-in window, so a claim already waiting there blocks a second
    // one here.
    if (!dataVo || locks.isCoolDown(CdFlag::DAY_LOGIN)) return;
    // Names the entry's own kind and day, not the row's dayId.
    DayLoginNetLogic::getAward(dataVo->type, dataVo->dayCount);
    // The dialog closes at once; the sign-in window's own claim waits for the same answer.
    locks.coolDown(CdFlag::DAY_LOGIN);
    close();
}

void DayItemAlert::dispose() {
    if (isDisposed()) return;
    // The listeners capture this, so they are dropped before the controls and the base are taken
    // down.
    _receiveListener.reset();
    _closeListener.reset();
    if (listItem) listItem->dispose();
    listItem.reset();
    receiveBtn.reset();
    closeBtn.reset();
    titleTime.reset();
    AlertRender::dispose();
}

}  // namespace game
