#include "game/module/watchTower/view/WatchTowerDetailSkin.h"

#include <algorithm>

#include "game/customUI/others/ExplainBg.h"
#include "game/module/watchTower/view/WatchTowerDetailPage.h"

namespace game {

WatchTowerDetailSkin::WatchTowerDetailSkin(uint32_t index) : _index(index) {}

void WatchTowerDetailSkin::initialize() {
    PanelBaseSkin::initialize();
    setConnerUp();
    // The column stands in the middle of wide screens.
    centreContainer();
    const double width = std::max(1.0, double(containerViewWidth()) - BG_NARROWING);
    // The frame stays inside the content area so that its bottom edge shows.
    const double height = std::max(1.0, double(containerViewHeight()) - BG_INSET);
    _bg = std::make_shared<ExplainBg>(uint32_t(width), uint32_t(height));
    _bg->setIsRectBo(true);
    _bg->setX(BG_NARROWING / 2);
    _container->addChild(_bg);
    _page = std::make_shared<WatchTowerDetailPage>(width, std::max(1.0, height - PAGE_SHORTENING), _index);
    _page->setY(PAGE_SHORTENING / 2);
    _bg->addChild(_page);
}

void WatchTowerDetailSkin::dispose() {
    if (_page) _page->dispose();
    _page.reset();
    if (_bg) _bg->dispose();
    _bg.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
