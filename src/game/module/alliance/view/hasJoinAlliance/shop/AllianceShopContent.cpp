/*
 * Stacks two goods lists in one scrolling tab and shows the player's loyalty in a separate band.
 * initView builds everything once and ends with a first fill; from then on updateShop reloads the
 * number of goods in each section and updateResource rewrites the loyalty text. Since the general
 * list's height decides where the market section begins, placeSections recomputes the positions
 * from top to bottom after a change. The lists do not scroll themselves, so the end of a scroll of
 * the whole tab is what triggers the next page of general goods.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopContent.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/alert/JInfoSuspender.h"
#include "game/customUI/button/HelpButton.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/HelpInfomationType.h"
#include "game/module/alliance/logic/AllianceShopLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopList.h"
#include "game/net/core/LanguageText.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double SIDE = 10, SECTION_GAP = 20, ICON = 60;
constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceShopList.shopName.";

std::string word(const std::string& key) {
    return languageText(WORDS + key);
}

}  // namespace

// The members keep sizes of at least 1 for the layout and visibility sums, while the base
// container gets the values as passed.
AllianceShopContent::AllianceShopContent(double width, double height)
    : engine::JScrollContainer(width, height), _width(std::max(1.0, width)), _height(std::max(1.0, height)) {}

void AllianceShopContent::initView() {
    if (_inited) return;
    _inited = true;
    const double width = _width;
    _band = std::make_shared<rt::Sprite>();
    _help = std::make_shared<HelpButton>();
    _help->setName(HELP_BUTTON);
    _help->setX(width - SIDE - _help->width());
    _help->setY((_gapHeight - _help->height()) / 2);
    _helpListener = _help->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        JInfoSuspender::showHelp(HelpInfomationType::HELP_SHOP);
    });
    _band->addChild(_help);
    // Fills the space left of the help button with a margin on both sides: with the button at 540
    // the frame is 520 wide and runs from 10 to 530.
    const double frameWidth = std::max(1.0, _help->x() - 2 * SIDE);
    auto frame = engine::SkinAssets::s9("s9_TextBg1", frameWidth, _gapHeight - 2 * SIDE);
    frame->setTouchable(false);
    frame->setX(SIDE);
    frame->setY(SIDE);
    _band->addChild(frame);
    auto icon = std::make_shared<engine::JImage>();
    icon->setTouchable(false);
    if (engine::Pools::resource) icon->setUrl(AllianceShopLogic::LOYALTY_ICON);
    icon->setWidth(ICON);
    icon->setHeight(ICON);
    icon->setX(2 * SIDE);
    icon->setY((_gapHeight - ICON) / 2);
    _band->addChild(icon);
    _loyalty = engine::JTextField::line(frameWidth - ICON - 2 * SIDE, _gapHeight - 2 * SIDE, 22, 0xFFF2CC);
    _loyalty->setX(2 * SIDE + ICON);
    _loyalty->setY(SIDE);
    _band->addChild(_loyalty);

    // Added before the titles and lists so that it is drawn behind them. Its height of 1 is a
    // placeholder until placeSections knows where the market list ends.
    _ground = engine::SkinAssets::s9("s9_bgSekuai", width, 1);
    _ground->setTouchable(false);
    addChild(_ground);
    _generalTitle = std::make_shared<TitleRed>(word("generalShop"), width, width / 2);
    addChild(_generalTitle);
    _general = std::make_shared<AllianceShopList>(width, AllianceShopLogic::Section::GENERAL, GENERAL_PAGE);
    // Each list starts under the whole of its heading's band.
    _general->setY(_generalTitle->height());
    addChild(_general);
    _marketTitle = std::make_shared<TitleRed>(word("shopMarket"), width, width / 2);
    addChild(_marketTitle);
    _market = std::make_shared<AllianceShopList>(width, AllianceShopLogic::Section::MARKET, MARKET_PAGE);
    addChild(_market);
    _general->upItem();
    _market->upItem();
    updateResource();
    // Taken after the widgets exist and released first in dispose, so the updates it brings find a
    // complete view.
    _registration = InterFaceRegistration(this);
    // The general list cannot be pulled by itself inside this tab: the tab's rest stands for its pull.
    _restListener =
        addEventListener(rt::ControlEvents::SCROLL_COMPLETE, [this](rt::Event&) { growGeneral(); });
    updateShop(nullptr);
}

// The reply itself is not read: both sections are asked again from AllianceShopLogic, which is why
// initView can pass null. Before initView and after dispose there are no lists, and the call
// returns.
void AllianceShopContent::updateShop(const ShopInfoReceiveVo*) {
    if (!_general) return;
    updateResource();
    _general->show(AllianceShopLogic::loyaltyGoods(AllianceShopLogic::Section::GENERAL).size());
    _market->show(AllianceShopLogic::loyaltyGoods(AllianceShopLogic::Section::MARKET).size());
    placeSections();
}

// The order matters, as each position is derived from the one before. With the general list at 40
// and 500 high, the market title lands at 40 + 500 + 20 = 560, its list below that, and the ground
// reaches 15 past the last row.
void AllianceShopContent::placeSections() {
    _marketTitle->setY(_general->y() + _general->listHeight() + SECTION_GAP);
    _market->setY(_marketTitle->y() + _marketTitle->height());
    _ground->setWidth(_width);
    _ground->setHeight(_market->y() + _market->listHeight() + 15);
}

// Checks whether the last general row overlaps the visible range. With a view 800 high and that
// row's top at 1480, a scroll position of 600 shows down to 1400 and nothing happens, while 700
// shows down to 1500 and asks for more. A row scrolled out above the view does not count either.
void AllianceShopContent::growGeneral() {
    if (!_general || _general->items().empty()) return;
    const auto& last = _general->items().back();
    const double top = _general->y() + last->y(), shownTop = verticalScrollPosition();
    if (top > shownTop + _height || top + last->getHeight() < shownTop) return;
    if (_general->showMore()) placeSections();
}

void AllianceShopContent::updateResource() {
    if (_loyalty) _loyalty->setText(word("loyalName") + std::to_string(AllianceShopLogic::loyalty()));
}

// Only takes the tab off its parent: _inited and the widgets stay, so without disposal it can be
// put back without rebuilding.
void AllianceShopContent::removeFromParent(bool dispose) {
    rt::DisplayObject::removeFromParent(dispose);
}

void AllianceShopContent::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    _helpListener.reset();
    _restListener.reset();
    for (const auto& list : {_general, _market})
        if (list) list->dispose();
    if (_help) _help->dispose();
    // The band is not a child of this container but of the page that shows it, so it needs its own
    // disposal here.
    if (_band) _band->dispose();
    _general.reset();
    _market.reset();
    _help.reset();
    _band.reset();
    _loyalty.reset();
    _generalTitle.reset();
    _marketTitle.reset();
    _ground.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
