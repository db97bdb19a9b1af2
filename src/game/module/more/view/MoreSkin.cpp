/*
 * Stacks the sale banner and the entry grid in the panel's container once the base has set it up.
 * The banner spans -30 to 90, exactly where the grid starts.
 */
#include "game/module/more/view/MoreSkin.h"

#include <algorithm>

#include "game/module/buy/view/hot/HotSalePage.h"
#include "game/module/more/view/MorePage.h"

namespace game {

void MoreSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    centreContainer();
    _banner = std::make_shared<HotSalePage>(width, BANNER_HEIGHT);
    _banner->setY(BANNER_Y);
    _container->addChild(_banner);
    // A view height of 80 would leave -10 for the grid; the floor keeps it at 1.
    _page = std::make_shared<MorePage>(width, std::max(1.0, double(containerViewHeight()) - GRID_Y));
    _page->setY(GRID_Y);
    _container->addChild(_page);
}

void MoreSkin::dispose() {
    if (_page) _page->dispose();
    _page.reset();
    _banner.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
