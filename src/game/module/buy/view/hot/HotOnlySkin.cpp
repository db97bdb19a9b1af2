/*
 * Builds the pack window around the frame of its base class: header, gold box, close button,
 * footer, and a page sized to the space between container top and footer. The page is created last
 * and given the pack id, after which it fills itself. updateResource() keeps the gold box in step
 * with the player's cash.
 */
#include "game/module/buy/view/hot/HotOnlySkin.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/view/CurtainsPage.h"
#include "game/module/buy/view/hot/HotOnlyPage.h"
#include "game/module/pay/view/BuyLowLine.h"
#include "game/module/pay/view/BuySkin.h"

namespace game {

namespace {
constexpr double GOLD_WIDTH = 200, CURTAIN_Y = 88;
}  // namespace

HotOnlySkin::HotOnlySkin(uint32_t giftId) : _giftId(giftId) {}

void HotOnlySkin::initialize() {
    PanelBaseSkin::initialize();
    const double stageWidth = engine::StageConstants::stageWidth;
    setTitle(TypeTexts::word("buy.buySkin.hot"));
    if (_titleText) {
        _titleText->setWidth(stageWidth);
        _titleText->setX(0);
    }
    if (btn_back) btn_back->setVisible(false);
    if (btn_gold) btn_gold->setVisible(false);
    _close = std::make_shared<CloseButton>();
    _close->setName("hotOnly:close");  // for the desktop's control input
    _close->setX(stageWidth - _close->width() - 8);
    _close->setY(8);
    mShow->addChild(_close);
    _gold = std::make_shared<MoneyText>(GOLD_WIDTH);
    _gold->setTouchable(false);
    _gold->setX(16);
    // The box starts 40 above the curtain, at 88 - 40 = 48.
    _gold->setY(CURTAIN_Y - 40);
    mShow->addChild(_gold);
    auto curtain = std::make_shared<CurtainsPage>(stageWidth);
    curtain->setY(CURTAIN_Y);
    curtain->setTouchable(false);
    mShow->addChild(curtain);
    const double width = containerViewWidth();
    // Centres the container: a stage of 1000 and a view of 800 give x = 100. A view wider than the
    // stage starts at 0 instead of a negative x.
    _container->setX(std::max(0.0, (stageWidth - width) / 2));
    // The parchment footer of the recharge window; the page ends above it, so a card's button stays in
    // sight.
    const double footerTop = engine::StageConstants::stageHeight - BuySkin::PAGE_BOTTOM;
    auto footer = std::make_shared<BuyLowLine>(width, BuySkin::PAGE_BOTTOM);
    footer->setX(_container->x());
    footer->setY(footerTop);
    footer->setTouchable(false);
    mShow->addChild(footer);
    // The floor of 1 keeps the page height positive on a very short stage.
    const double height = std::max(1.0, footerTop - CONTAINER_Y);
    _page = std::make_shared<HotOnlyPage>(width, height);
    _container->addChild(_page);
    _page->updateInfo(_giftId);
    // The gold box did not exist while the base initialize() ran, so it gets its first value here.
    updateResource();
}

void HotOnlySkin::updateResource() {
    PanelBaseSkin::updateResource();
    // Without a box or a player the call leaves the gold as it was.
    if (_gold && CityData::player) _gold->setValue(double(CityData::player->cash));
}

void HotOnlySkin::dispose() {
    if (_page) _page->dispose();
    _page.reset();
    _close.reset();
    _gold.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
