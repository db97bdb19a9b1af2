/*
 * Looks up one piece by band, position and line, works out its coin and gold prices, and lays out
 * the heading, the description ground, the buttons and the recipe page. The recipe page sends
 * CHANGE events with a bool, and onChange() turns them into the enabled state of the two forge
 * buttons. A press goes through onClick(), which runs the order checks again and then either sends
 * the order or hands the refusal to refuse(). The row and prices set in initialize() are shared by
 * these steps, and stay empty if the lookup fails.
 */
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoSkin.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/customUI/alert/JInfoSuspender.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/ExplainBg.h"
#include "game/customUI/others/MoneyText.h"
#include "game/data/CityData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/HelpInfomationType.h"
#include "game/data/type/ItemHeaderType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/view/AcdemyListItem.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/logic/ForgeNetLogic.h"
#include "game/module/forge/view/ForgeFigures.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoPage.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/NumbUtils.h"
#include "runtime/app/Log.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr uint32_t HERO_EXPERIENCE_SORT = 503;
constexpr uint32_t FORGE_TREE = 8;
constexpr uint32_t FORGE_QUEUE = 6;
constexpr double HEADING_HEIGHT = 40;

// The mere presence of a queue entry counts as a running job; its remaining time is not looked at.
bool forgingJobRuns() {
    return TimeQueueData::getInstance().getQueueByType(FORGE_QUEUE) != nullptr;
}

void hintDialog(const std::string& text) {
    engine::JAlert::show(languageText("alert.title.hint"), text, engine::JAlert::OK);
}

}  // namespace

// Stores the three indexes and no more; the row, the prices and the view are made in initialize().
ForgeEquipListDetailSubInfoSkin::ForgeEquipListDetailSubInfoSkin(uint32_t band, uint32_t position,
                                                                 uint32_t line)
    : _band(band), _position(position), _line(line) {}

void ForgeEquipListDetailSubInfoSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle(languageText("forge.equipDeatil"));
    // The kind of piece is not among the arguments: the lookup goes by the one
    // ForgeEquipListDetailSubSkin last set with staticType().
    _row = ForgeLogic::getInstance().getEquipCfgVo(_band, _position, _line);
    // Leaving here means no buttons and no page exist, which is why onChange() and dispose() test
    // their pointers.
    if (!_row || !_container) {
        rt::traceErrorf("forge order: no piece at band {} position {} line {}", _band, _position, _line);
        return;
    }
    _coins = ForgeFigures::coinPrice(*_row);
    uint64_t gold = 0;
    // _gold stays empty when no price can be made, which is different from a price of 0.
    if (ForgeFigures::goldPrice(*_row, gold)) _gold = gold;

    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();
    // The kind shown in brackets comes from the id without its last four digits: 31200007 / 10000
    // gives 3120.
    _heading = std::make_shared<engine::JTextField>(
        width - 40, HEADING_HEIGHT,
        TypeTexts::dbName(_row->tpeyName) + "(" + ItemHeaderType::equpDes(_row->id / 10000) + ")", 0xFFE27A,
        true);
    _heading->setFontSize(20);
    _heading->setHAlign(rt::HAlign::Left);
    _heading->setX(20);
    _heading->setTouchable(false);
    _container->addChild(_heading);

    // What the heading and the button strip leave, at least 100: a height of 600 gives 600 - 40 -
    // 96 = 464. The page laid over it is 20 lower in height and starts 10 further down, so 10
    // stays free at each end.
    const double bgHeight = std::max(100.0, height - HEADING_HEIGHT - STRIP_HEIGHT);
    _bg = std::make_shared<ExplainBg>(uint32_t(width - 40), uint32_t(bgHeight));
    _bg->setX(20);
    _bg->setY(HEADING_HEIGHT);
    _container->addChild(_bg);
    // The buttons must exist before the page is listened to, since onChange() skips a button that
    // is still null and its state would be lost.
    addButtons(height - STRIP_HEIGHT, width);

    _page = engine::ViewBaseSkin::create<ForgeEquipListDetailSubInfoPage>(width - 40, bgHeight - 20, _band,
                                                                          _position, _line);
    _page->setX(20);
    _page->setY(HEADING_HEIGHT + 10);
    // Hooked up before initUI(), so that a CHANGE sent while the page builds itself is heard.
    _listeners.emplace_back(
        _page->addEventListener(ForgeEquipListDetailSubInfoPage::CHANGE, [this](rt::Event& e) {
            // The pointer form of any_cast gives null for data of another type, so such an event
            // is ignored instead of throwing.
            if (const auto* allInHand = std::any_cast<bool>(&e.data())) onChange(*allInHand);
        }));
    _container->addChild(_page);
    _page->initUI();
    setConnerUp();
}

// Makes the strip, the three buttons and the two price texts. It reads _row, _gold and _coins, so
// initialize() must have set them first.
void ForgeEquipListDetailSubInfoSkin::addButtons(double top, double width) {
    if (auto strip = engine::SkinAssets::s9("s9_commbg", width, STRIP_HEIGHT)) {
        strip->setY(top);
        strip->setTouchable(false);
        _container->addChild(strip);
    }
    const double bgWidth = width - 40;
    // Four equal gaps around three buttons: a width of 640 gives (600 - 540) / 4 = 15, and the
    // buttons start at 35, 230 and 425. Too narrow a width gives a gap of 0.
    const double gap = std::max(0.0, (bgWidth - 3 * BUTTON_WIDTH) / 4);
    const char* labels[3] = {"forge.infomation", "forge.forgeEquipImmediately", "forge.forgeEquip"};
    const auto& player = CityData::player;
    // A starting state only: each CHANGE from the page sets both forge buttons anew in onChange(),
    // and onClick() runs its checks whatever the button shows.
    const bool blocked =
        !player || _row->limit_lev > player->hero.lev || ForgeOrderChecks::bagFull() || forgingJobRuns();
    for (size_t i = 0; i < _buttons.size(); ++i) {
        std::string label = languageText(labels[i]);
        // The blank second line pushes the label up and leaves the lower half of the button to the
        // price.
        if (i != INFO) label += "\n ";
        // The cast gives both branches a common type; pointers to the two button classes do not
        // convert to each other.
        _buttons[i] = i == GOLD ? std::static_pointer_cast<engine::JButton>(
                                      std::make_shared<PurpleButton>(label, BUTTON_WIDTH, BUTTON_HEIGHT))
                                : std::make_shared<GreenButton>(label, BUTTON_WIDTH, BUTTON_HEIGHT);
        auto& button = *_buttons[i];
        button.setName(BUTTON_NAMES[i]);
        button.setX(20 + gap + (gap + BUTTON_WIDTH) * double(i));
        button.setY(top + (STRIP_HEIGHT - BUTTON_HEIGHT) / 2);
        if (i != INFO) {
            // Both forge buttons carry the flag that onClick() tests and starts, so a press on one
            // counts for the other too.
            button.setCdFlag(CdFlag::FORGE);
            button.setCoolDown(engine::JButton::LATE_COOL_DOWN);
            button.setEnabled(!blocked && (i != GOLD || _gold));
        }
        _listeners.emplace_back(
            button.addEventListener(rt::PackButton::TRIGGERED, [this, i](rt::Event&) { onClick(i); }));
        _container->addChild(_buttons[i]);
    }
    // The prices under the labels.
    _goldText = std::make_shared<MoneyText>(BUTTON_WIDTH * 2 / 3);
    if (_gold) _goldText->setValue(double(*_gold));
    // Without a speed-up in the shop there is no price to show, nor to pay.
    _goldText->setVisible(_gold.has_value());
    _coinText = std::make_shared<MoneyText>(BUTTON_WIDTH * 2 / 3, "img_coin_s");
    // The formatter gets 32 bits, so a larger price is shown as 4294967295; a plain cast would
    // show 4294967297 as 1. The checks use the full _coins.
    _coinText->setHtmlValue(NumbUtils::numbToString(uint32_t(std::min<uint64_t>(_coins, UINT32_MAX))));
    // A price equal to the purse is not short: 300 against 300 keeps its colour, 301 turns red.
    // Without player data both count as short.
    const bool goldShort = !_gold || !player || *_gold > player->cash;
    const bool coinsShort = !player || _coins > player->coins;
    for (auto [text, button, red] : {std::tuple{_goldText, _buttons[GOLD], goldShort},
                                     std::tuple{_coinText, _buttons[COINS], coinsShort}}) {
        text->setTouchable(false);
        text->setX((BUTTON_WIDTH - text->width()) / 2);
        text->setY(BUTTON_HEIGHT / 2);
        if (red && text->valueText()) text->valueText()->setColor(RED);
        // The text becomes a child of the button, so the position set above is relative to the
        // button and not to the panel.
        button->content()->addChild(text);
    }
}

// With everything in hand and a job running, gold is enabled and coins are not. With one material
// short, both are off.
void ForgeEquipListDetailSubInfoSkin::onChange(bool allInHand) {
    // The recipe decides; a running job still holds the coins back, and a
    // price the shop cannot make holds the gold back.
    if (_buttons[GOLD]) _buttons[GOLD]->setEnabled(allInHand && _gold.has_value());
    if (_buttons[COINS]) _buttons[COINS]->setEnabled(allInHand && !forgingJobRuns());
}

// Handles a press by button index. The help button needs no row and leaves first; the forge
// buttons pass the guards, then the cool-down, then the order checks.
void ForgeEquipListDetailSubInfoSkin::onClick(size_t button) {
    if (button == INFO) {
        showForgeHelp(HelpInfomationType::HELP_EQUIP);
        return;
    }
    if (!_row || button > COINS) return;
    const bool gold = button == GOLD;
    // Must come before the check below, which reads *_gold.
    if (gold && !_gold) return;
    if (engine::ButtonCoolDownManager::getInstatnce().isCoolDown(CdFlag::FORGE)) return;
    const ForgeRefusal refusal = ForgeOrderChecks::check(*_row, gold, gold ? *_gold : _coins);
    if (refusal != ForgeRefusal::NONE) {
        refuse(refusal, gold);
        return;
    }
    // The second argument tells the ways of paying apart: 1 for gold, 0 for coins.
    ForgeNetLogic::makeEquip(_row->id, gold ? 1 : 0);
    // Started only once an order is sent, so a refused press can be repeated at once.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::FORGE);
}

// Answers one refusal. A low hero level and missing research offer a way onward through a YES
// button, the missing list is requested without a message, and the rest only show a text. For a
// full bag and for money, the gold flag picks the wording.
void ForgeEquipListDetailSubInfoSkin::refuse(ForgeRefusal refusal, bool gold) {
    using engine::JAlert;
    switch (refusal) {
        case ForgeRefusal::PIECE_MISSING:
            return hintDialog(languageText("forge.error5"));
        case ForgeRefusal::PIECE_HOLDS_GEMS:
            return hintDialog(languageText("forge.error6"));
        case ForgeRefusal::HERO_LEVEL: {
            // The close handler captures nothing, so it still works if this screen has gone by the
            // time the player answers.
            auto alert = JAlert::show(
                languageText("alert.title.hint"), languageText("forge.error7"), JAlert::YES | JAlert::NO, {},
                [](const engine::JAlertCloseEvent& e) {
                    if (e.btnType() != JAlert::YES) return;
                    openForgePanel(engine::Mediator::create<UseItemMediator>(HERO_EXPERIENCE_SORT, 0));
                });
            // The new labels can be set only if show() returned an alert.
            if (alert) {
                alert->replaceBtnLabel(JAlert::YES, languageText("forge.buy"));
                alert->replaceBtnLabel(JAlert::NO, languageText("forge.cannel"));
            }
            return;
        }
        case ForgeRefusal::RESEARCH: {
            auto alert = JAlert::show(languageText("alert.title.hint"),
                                      languageText("forge.des") + ForgeLogic::getforgeTchName(_row->color),
                                      JAlert::YES | JAlert::NO, {}, [](const engine::JAlertCloseEvent& e) {
                                          if (e.btnType() == JAlert::YES)
                                              AcdemyListItem::openTree(FORGE_TREE, false);
                                      });
            if (alert) {
                alert->replaceBtnLabel(JAlert::YES, languageText("forge.gotoBtn"));
                alert->replaceBtnLabel(JAlert::NO, languageText("forge.cannel"));
            }
            return;
        }
        case ForgeRefusal::NO_LIST:
            // The answer fills the bag's size; the next press checks it.
            ForgeNetLogic::equipList();
            return;
        case ForgeRefusal::BAG_FULL:
            return HintView::hint(languageText(gold ? "forge.error3" : "forge.error1"));
        case ForgeRefusal::MONEY:
            return HintView::hint(languageText(gold ? "forge.error4" : "forge.error2"));
        // onClick() does not pass this value on, so the case only completes the switch.
        case ForgeRefusal::NONE:
            return;
    }
}

// Listeners go first, so no event can call back into the screen while its parts are released. The
// null tests cover a screen whose initialize() stopped early.
void ForgeEquipListDetailSubInfoSkin::dispose() {
    _listeners.clear();
    for (auto& button : _buttons) {
        if (button) button->dispose();
        button.reset();
    }
    if (_page) _page->dispose();
    _page.reset();
    _heading.reset();
    _bg.reset();
    _goldText.reset();
    _coinText.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
