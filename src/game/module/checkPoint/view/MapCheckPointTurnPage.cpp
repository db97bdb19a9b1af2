/*
 * Wraps a paging list so that the rest of the game sees one page index and one change event per
 * real change. Building fills the list with chapter numbers, and page objects come from a factory.
 * Swipes and setPageIndex both end in onChange, which compares the list's index with the last one
 * reported and stays silent when they agree.
 */
#include "game/module/checkPoint/view/MapCheckPointTurnPage.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JTurnPage.h"
#include "engine/display/SkinAssets.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/module/checkPoint/view/MapCheckPointPage.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double PAGE_MARGIN = 30;
// Below the pages: the row of dots.
constexpr double INDICATOR_ROOM = 30;

}  // namespace

MapCheckPointTurnPage::~MapCheckPointTurnPage() = default;

void MapCheckPointTurnPage::initUI() {
    const double pageWidth = _viewWidth - PAGE_MARGIN;
    _pages = std::make_shared<engine::JTurnPage>(int(pageWidth), int(_viewHeight));
    // The factory gets its own copies of id and sizes, so it does not depend on this view when it
    // makes a page later.
    const std::string mapId = _mapId;
    const double pageHeight = _viewHeight - INDICATOR_ROOM;
    _pages->tileListItemRendererFactory = [mapId, pageWidth, pageHeight] {
        return std::make_shared<MapCheckPointPage>(pageWidth, pageHeight, mapId);
    };
    _pages->normalSymbolFactory = [] { return engine::SkinAssets::image("img_vip_wenzhidian"); };
    _pages->selectedSymbolFactory = [] { return engine::SkinAssets::image("img_vip_wenzidian_"); };
    auto chapters = std::make_shared<std::vector<std::any>>();
    // Chapters count from 1 but pages from 0, so page 0 shows chapter 1.
    for (uint32_t c = 1; c <= CountryCheckPointLogic::getInstance().getMaxCheckPointLev(); ++c)
        chapters->push_back(int(c));
    _pages->setData(chapters);
    _pages->setX(PAGE_MARGIN / 2);
    addChild(_pages);
    _listeners.emplace_back(_pages->addEventListener(CHANGE, [this](rt::Event&) { onChange(); }));
    if (auto bus = engine::Pools::eventDispatcher)
        _listeners.emplace_back(bus->addEventListener(GRIDE_RETURN, [this](rt::Event&) {
            _swiping = false;
            if (_pages) _pages->stopListScroll();
        }));
    _pages->validate();
    // Set before the event, so a listener that asks for pageIndex already reads 0.
    _shown = 0;
    dispatchEventWith(CHANGE, false, 0);
}

void MapCheckPointTurnPage::setPageIndex(int index) {
    if (!_pages) return;
    _pages->gotoPage(std::max(0, index));
    // Reports the jump at once. Should the list announce it as well, the comparison in onChange
    // swallows the repeat.
    onChange();
}

int MapCheckPointTurnPage::pageIndex() const {
    return _shown;
}

void MapCheckPointTurnPage::onChange() {
    if (!_pages) return;
    const int index = std::max(0, _pages->selectedIndex());
    if (index == _shown) return;
    _shown = index;
    dispatchEventWith(CHANGE, false, index);
}

void MapCheckPointTurnPage::dispose() {
    if (isDisposed()) return;
    // The bus is shared and can outlive this view, so its callback must be gone before the pages
    // are.
    _listeners.clear();
    if (_pages) {
        _pages->removeFromParent();
        _pages->dispose();
        _pages.reset();
    }
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
