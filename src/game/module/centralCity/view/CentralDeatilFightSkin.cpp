/*
 * Fills the panel's container from back to front: the background, the frame and then the scrolling
 * page, which must be added last to lie above both. The page is created empty here and gets its
 * content when the mediator passes it a type.
 */
#include "game/module/centralCity/view/CentralDeatilFightSkin.h"

#include <algorithm>

#include "engine/display/SkinAssets.h"
#include "game/module/centralCity/view/CentralDeatilFightPage.h"
#include "runtime/display/Scale9Image.h"

namespace game {

CentralDeatilFightSkin::CentralDeatilFightSkin() : PanelBaseSkin("spr_MainBase") {}

void CentralDeatilFightSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    const double height = containerViewHeight();
    // The column stands in the middle of wide screens.
    centreContainer();
    for (const char* frame : {"s9_bgSekuai", "s9_FrameRect"})
        if (auto image = engine::SkinAssets::s9(frame, width, height)) _container->addChild(image);
    // A content area of 650 by 900 gives a page of 600 by 850 at 25, 25: the margins are equal on
    // both sides, and the maximum keeps each size at 1 or more.
    _cdfp = std::make_shared<CentralDeatilFightPage>(std::max(1.0, width - PAGE_NARROWING),
                                                     std::max(1.0, height - 2 * PAGE_TOP));
    _cdfp->setX(PAGE_NARROWING / 2);
    _cdfp->setY(PAGE_TOP);
    _container->addChild(_cdfp);
    setConnerUp();
}

void CentralDeatilFightSkin::dispose() {
    if (_cdfp) _cdfp->dispose();
    _cdfp.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
