/*
 * Assembles the window from a banner, two ShopBagPage objects of equal size and the tab widget
 * that switches between them. initialize builds them in order, since the positions and sizes
 * depend on the enlarged container. For the tutorial, startStep points at the bag tab, doStep
 * selects it, and any tab change reports step_15 as finished.
 */
#include "game/module/buy/view/shopBag/ShopBagSkin.h"

#include <algorithm>

#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTabButtonPage.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/buy/view/hot/HotSalePage.h"
#include "game/module/buy/view/shopBag/ShopBagPage.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Stage.h"

namespace game {

ShopBagSkin::ShopBagSkin() = default;

ShopBagSkin::~ShopBagSkin() {
    NoobManager::getInstance().remove(this);
}

void ShopBagSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle(TypeTexts::word("shopBag.title"));
    // The extra height must be added before the container is centred and before the page height is
    // taken from it.
    _containerViewHeight += uint32_t(TALLER);
    const double width = containerViewWidth();
    centreContainer();
    _banner = std::make_shared<HotSalePage>(width, BANNER_HEIGHT);
    _banner->setY(-BANNER_RAISE);
    _container->addChild(_banner);
    auto tab = [&](const char* key, const char* name) {
        auto button = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / 2, TAB_HEIGHT,
                                                  TypeTexts::word(key));
        button->setName(name);  // for the desktop's control input
        return button;
    };
    const double pageHeight = std::max(1.0, double(containerViewHeight()) - BANNER_HEIGHT - TAB_HEIGHT);
    _shop = std::make_shared<ShopBagPage>(ShopBagPage::SHOP, width, pageHeight);
    _bag = std::make_shared<ShopBagPage>(ShopBagPage::BAG, width, pageHeight);
    _tabs = std::make_shared<engine::JTabButtonPage>(0);
    // The tabs overlap the banner's lower edge: -30 + 120 - 12 puts them at 78.
    _tabs->setY(_banner->y() + BANNER_HEIGHT - TAB_OVERLAP);
    _container->addChild(_tabs);
    // Buttons and pages are paired by position, which must match SHOP_TAB 0 and BAG_TAB 1.
    _tabs->addButtonsAndPages(
        {tab("shopBag.shopType.shop", "shopBag:tab:shop"), tab("shopBag.shopType.bag", "shopBag:tab:bag")},
        {_shop, _bag});
    _tabs->movePageTo();
    NoobManager::getInstance().add(this);
    // Attached after the first page is set, so opening the window does not itself finish the step.
    _changeListener = _tabs->addEventListener(
        "change", [](rt::Event&) { NoobManager::getInstance().finishStep("step_15"); });
}

bool ShopBagSkin::startStep(const std::string& style) {
    if (!_tabs || !_tabs->buttonGourp()) return false;
    const auto buttons = _tabs->buttonGourp()->buttons();
    // Checked before indexing: without a second button the step is reported as not started.
    if (buttons.size() <= size_t(BAG_TAB)) return false;
    const auto& button = buttons[BAG_TAB];
    NoobView::showArrowRect(button->getBounds(button->stage()), style);
    return true;
}

void ShopBagSkin::doStep() {
    if (_tabs) _tabs->setSelectedIndex(BAG_TAB);
}

void ShopBagSkin::dispose() {
    // The manager holds a bare pointer, so it is removed before the tabs that startStep and doStep
    // use are released.
    NoobManager::getInstance().remove(this);
    _changeListener.reset();
    if (_banner) _banner->dispose();
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    _banner.reset();
    _tabs.reset();
    _shop.reset();
    _bag.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
