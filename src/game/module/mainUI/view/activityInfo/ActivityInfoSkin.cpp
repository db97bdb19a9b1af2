/*
 * Lays out a centred banner with the tab page beneath it inside the panel's container. The banner
 * is centred again when its picture completes, while the tab page is sized once from the container
 * and fixed offsets.
 */
#include "game/module/mainUI/view/activityInfo/ActivityInfoSkin.h"

#include <algorithm>

#include "engine/display/JImage.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTabPage.h"

namespace game {

ActivityInfoSkin::ActivityInfoSkin() = default;

void ActivityInfoSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();
    _banner = std::make_shared<engine::JImage>();
    _banner->setY(-BANNER_RISE);
    _banner->setTouchable(false);
    _banner->setCompleteFun([this] { placeBanner(); });
    _container->addChild(_banner);
    _banner->setUrl(BANNER);
    placeBanner();
    // The banner's y is -30, so the tabs start at -30 + 184 = 154 and get the height left below
    // that, never less than 0.
    const double top = _banner->y() + TABS_BELOW_BANNER;
    _tabPage =
        std::make_shared<ActivityInfoTabPage>(std::max(0.0, width - 2 * SIDE), std::max(0.0, height - top));
    _tabPage->setX(SIDE);
    _tabPage->setY(top);
    _container->addChild(_tabPage);
}

void ActivityInfoSkin::placeBanner() {
    if (_banner) _banner->setX((containerViewWidth() - _banner->width()) / 2);
}

void ActivityInfoSkin::dispose() {
    // The callback holds a bare `this`, and the image may be shared through banner(), so it is
    // detached before the skin goes.
    if (_banner) _banner->setCompleteFun(nullptr);
    if (_tabPage) _tabPage->dispose();
    _tabPage.reset();
    _banner.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
