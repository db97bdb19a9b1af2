/*
 * Lays out one help page over its frame. initialize() places the frame first and then sets the
 * text from the frame's position, so the two move together.
 */
#include "game/module/more/view/explain/ExplainDesSkin.h"

#include <algorithm>

#include "game/customUI/others/ExplainBg.h"
#include "game/module/more/view/explain/ExplainDesPage.h"
#include "game/module/more/view/explain/ExplainFrame.h"

namespace game {

void ExplainDesSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    centreContainer();
    // These repeat the frame's own sums, 40 narrower and 25 higher, and must follow ExplainFrame.
    // A view 640 wide gives a frame of 600 and a page of 560 at x 40.
    const double bgWidth = std::max(1.0, width - 40);
    const double bgHeight = double(containerViewHeight()) + 25;
    _bg = ExplainFrame::place(*_container, width, double(containerViewHeight()), false);
    _page = std::make_shared<ExplainDesPage>(std::max(1.0, bgWidth - 40), bgHeight, _position, _kind);
    _page->setX(_bg->x() + 20);
    _page->setY(_bg->y());
    _container->addChild(_page);
    setConnerUp();
}

void ExplainDesSkin::dispose() {
    if (_page) _page->dispose();
    _page.reset();
    _bg.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
