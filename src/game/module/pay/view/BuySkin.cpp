/*
 * Lays out the recharge window once in `initialize` and afterwards only switches pages and
 * refreshes the cash. Sizes flow downwards: the frame gives the stage size, the footer and curtain
 * take their share, and the pages are built with what is left. Titles, pages and buttons are
 * parallel lists addressed by the tab index. A change of tab travels from the tab widget through
 * `_tabListener` to `onTabChange`, which sets the title and updates the page.
 */
#include "game/module/pay/view/BuySkin.h"

#include <algorithm>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/CityData.h"
#include "game/data/MoneyFlagType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/view/CurtainsPage.h"
#include "game/module/pay/view/AwardBuyPage.h"
#include "game/module/pay/view/BuyLowLine.h"
#include "game/module/pay/view/HotBuyPage.h"
#include "game/module/pay/view/MoneyBuyPage.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double CASH_X = 20;
constexpr double CASH_Y = 30;
constexpr double CASH_HEIGHT = 50;
constexpr double CLOSE_GAP = 10;
constexpr uint32_t BACKDROP = 0x140C06;

}  // namespace

BuySkin::BuySkin() = default;

// The division is between integers, so the fraction is dropped: a content width of 600 gives 608 /
// 3 = 202 with three tabs and 606 / 2 = 303 with two.
int BuySkin::tabWidth(int contentWidth, int tabs) {
    return tabs == 3 ? (contentWidth + 8) / 3 : (contentWidth + 6) / 2;
}

void BuySkin::initialize() {
    PanelBaseSkin::initialize();
    btn_gold->setVisible(false);
    btn_back->setVisible(false);
    // The layout's frame: the panel shrinks as a whole where the stage is smaller (an upright phone).
    const auto frame = mShow->getChildByName("bg");
    // Without a child named "bg" the stage's own size is used.
    const double stageWidth = frame ? frame->width() : engine::StageConstants::stageWidth;
    const double stageHeight = frame ? frame->height() : engine::StageConstants::stageHeight;
    _close = std::make_shared<CloseButton>();
    _close->setName("buyClose");  // for the desktop's control input
    _close->setX(stageWidth - _close->width() - CLOSE_GAP);
    _close->setY(CLOSE_GAP);
    mShow->addChild(_close);

    auto cashBox = engine::SkinAssets::s9("s9_moneyNum", CASH_WIDTH, CASH_HEIGHT);
    cashBox->setX(CASH_X);
    cashBox->setY(CASH_Y);
    mShow->addChild(cashBox);
    auto coin = engine::SkinAssets::image("img_yuanBao");
    // The coin sticks out of the box by a third of its width. A coin 48 wide stands at x = 4, and
    // the text runs from 56 to 208, inside the box's right edge at 220.
    coin->setX(CASH_X - coin->width() / 3);
    coin->setY(CASH_Y + (CASH_HEIGHT - coin->height()) / 2);
    mShow->addChild(coin);
    _cash = engine::JTextField::line(CASH_WIDTH - coin->width(), CASH_HEIGHT, 24);
    _cash->setHAlign(rt::HAlign::Left);
    _cash->setX(coin->x() + coin->width() + 4);
    _cash->setY(CASH_Y);
    mShow->addChild(_cash);

    const double width = containerViewWidth();
    // A container wider than the stage starts at 0 instead of being pushed off the left side.
    _container->setX(std::max(0.0, (stageWidth - width) / 2));
    if (_titleText) {
        _titleText->setX(_container->x());
        _titleText->setWidth(width);
        _titleText->setHAlign(rt::HAlign::Center);
    }
    // The pages stand below the tabs and above the footer, so that every card ends on the stage.
    const double footerTop = stageHeight - PAGE_BOTTOM;
    auto footer = std::make_shared<BuyLowLine>(width, PAGE_BOTTOM);
    footer->setX(_container->x());
    footer->setY(footerTop);
    footer->setTouchable(false);
    mShow->addChild(footer);
    // The curtain hangs over the top edge of the pages; the pages start below it, so that no card's
    // first line lies under it where the cards are laid out as short as the page.
    auto curtain = std::make_shared<CurtainsPage>(stageWidth);
    const double curtainHeight = curtain->height();
    const double pageWidth = std::max(1.0, width - PAGE_INSET);
    // With a stage height of 1136, the container at y = 100 and a curtain 40 high, the footer
    // starts at 1091 and the pages get 1091 - 100 - 80 - 40 = 871.
    const double pageHeight = std::max(1.0, footerTop - _container->y() - TAB_HEIGHT - curtainHeight);
    auto backdrop = std::make_shared<rt::Quad>(width, std::max(1.0, footerTop - _container->y()), BACKDROP);
    // The first of the children added here, so it lies behind the tabs and the pages.
    _container->addChild(backdrop);

    // The goals page must stay last: the order of `_titles` and `_pages` has to match HOT_TAB,
    // CHARGE_TAB and AWARD_TAB, and `count` must equal their length.
    const bool goals = engine::GameConfig::MONEY_FLAG == MoneyFlagType::RMB;
    const int count = goals ? 3 : 2;
    const double buttonWidth = tabWidth(int(width), count);
    _titles = {TypeTexts::word("buy.buySkin.hot"), TypeTexts::word("buy.buySkin.charge")};
    _pages = {std::make_shared<HotBuyPage>(pageWidth, pageHeight),
              std::make_shared<MoneyBuyPage>(pageWidth, pageHeight)};
    if (goals) {
        _titles.push_back(TypeTexts::word("buy.buySkin.chargeAward"));
        _pages.push_back(std::make_shared<AwardBuyPage>(pageWidth, pageHeight));
    }
    std::vector<std::shared_ptr<engine::JTabButton>> buttons;
    // The widget gets its own list of the same pages; `_pages` keeps them as `BuyTabPage`, which
    // `onTabChange` needs for `updateInfo`.
    std::vector<engine::JTabButtonPage::Page> pages(_pages.begin(), _pages.end());
    for (int i = 0; i < count; ++i) {
        auto button = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", buttonWidth, TAB_HEIGHT,
                                                  _titles[size_t(i)]);
        button->setName("buyTab" + std::to_string(i));  // for the desktop's control input
        _buttons.push_back(button);
        buttons.push_back(button);
    }
    _tabs = std::make_shared<engine::JTabButtonPage>(TAB_GAP);
    _container->addChild(_tabs);
    _tabs->addButtonsAndPages(buttons, pages);
    _tabs->movePageTo(PAGE_INSET / 2, curtainHeight);
    // The curtain is as wide as the stage but is a child of the container, so the container's
    // offset is taken off again. Being added after the tabs, it is drawn over the pages.
    curtain->setX(-_container->x());
    curtain->setY(TAB_HEIGHT);
    curtain->setTouchable(false);
    _container->addChild(curtain);
    _tabListener = _tabs->addEventListener("change", [this](rt::Event&) { onTabChange(); });
    // A tab selected by `addButtonsAndPages` was selected before the listener existed, so the
    // first title and update are asked for directly.
    onTabChange();
    updateResource();
}

void BuySkin::onTabChange() {
    if (!_tabs) return;
    const int index = _tabs->selectedIndex();
    // A repeated event for the tab already shown does nothing. `_shownTab` starts at -1, so the
    // first valid index always passes.
    if (index == _shownTab || index < 0 || size_t(index) >= _pages.size()) return;
    _shownTab = index;
    setTitle(_titles[size_t(index)]);
    _pages[size_t(index)]->updateInfo();
}

void BuySkin::updateResource() {
    PanelBaseSkin::updateResource();
    // `_cash` is null until `initialize` makes it and again after `dispose`.
    if (_cash && CityData::player) _cash->setText(std::to_string(CityData::player->cash));
}

void BuySkin::dispose() {
    // Released first, so that a change event raised while the tabs are torn down cannot reach
    // `onTabChange`.
    _tabListener.reset();
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    _pages.clear();
    _buttons.clear();
    _close.reset();
    _cash.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
