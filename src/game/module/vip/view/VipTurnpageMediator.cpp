/*
 * Builds a pager with one privilege page per VIP level and opens it at a requested page. The
 * mediator creates the skin and passes the page number on; the skin builds the pager once, feeding
 * it the levels as data for the pages its factory makes. Page numbers count from 0 and levels from
 * 1.
 */
#include "game/module/vip/view/VipTurnpageMediator.h"

#include <algorithm>
#include <vector>

#include "engine/display/JTurnPage.h"
#include "engine/display/SkinAssets.h"
#include "game/module/vip/view/VipTurnPage.h"
#include "runtime/display/Image.h"

namespace game {
namespace {

// Below the pages: the row of dots.
constexpr double INDICATOR_ROOM = 40;

}  // namespace

void VipTurnpageSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle("VIP");
    // The content column stands in the middle of the panel.
    centreContainer();
}

void VipTurnpageSkin::setIndex(uint32_t page) {
    // The container must exist by now, since its view size fixes the size of the pager and its
    // pages.
    if (_pager || !_container) return;
    const double width = containerViewWidth();
    const double height = std::max(1.0, double(containerViewHeight()));
    _pager = std::make_shared<engine::JTurnPage>(int(width), int(height));
    const double pageHeight = std::max(1.0, height - INDICATOR_ROOM);
    // The sizes are captured by value because the pager keeps the factory after this function's
    // locals are gone.
    _pager->tileListItemRendererFactory = [width, pageHeight] {
        return std::make_shared<VipTurnPage>(width, pageHeight);
    };
    _pager->normalSymbolFactory = [] { return engine::SkinAssets::image("img_vip_wenzhidian"); };
    _pager->selectedSymbolFactory = [] { return engine::SkinAssets::image("img_vip_wenzidian_"); };
    auto levels = std::make_shared<std::vector<std::any>>();
    // Pushed as int, one of the two types VipTurnPage accepts.
    for (int level = 1; level <= PAGE_COUNT; ++level) levels->push_back(level);
    _pager->setData(levels);
    _container->addChild(_pager);
    _pager->validate();
    // Page 12 becomes 9, the last one.
    _pager->gotoPage(std::min(int(page), PAGE_COUNT - 1));
}

void VipTurnpageSkin::dispose() {
    if (_pager) {
        _pager->removeFromParent();
        _pager->dispose();
        _pager.reset();
    }
    PanelBaseSkin::dispose();
}

VipTurnpageMediator::VipTurnpageMediator()
    : VipTurnpageMediator(engine::SkinBase::create<VipTurnpageSkin>()) {}

// The base class is initialised first and gets a copy of the pointer; only then is it moved into
// _skin.
VipTurnpageMediator::VipTurnpageMediator(std::shared_ptr<VipTurnpageSkin> skin)
    : PanelMediator(skin), _skin(std::move(skin)) {}

void VipTurnpageMediator::setVipIndex(int page) {
    // Clamped before the cast, as -1 would turn into a huge unsigned number.
    if (_skin) _skin->setIndex(uint32_t(std::max(0, page)));
}

}  // namespace game
