/*
 * Hosts the hero property page in a pop-over with a waiting spinner and a close button.
 */
#include "game/module/hero/view/HeroInfoDetailSuspend.h"

#include <algorithm>

#include "game/customUI/button/CloseButton.h"
#include "game/customUI/others/WaitHint.h"
#include "game/module/hero/view/HeroInfoDetailPage.h"

namespace game {

HeroInfoDetailSuspend::HeroInfoDetailSuspend(double width, double height) : SuspendRender(width, height) {
    _suspendId = SUSPEND_ID;
}

HeroInfoDetailSuspend::~HeroInfoDetailSuspend() = default;

void HeroInfoDetailSuspend::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    // A view area of 400 x 300 gives a page of 390 x 280, with margins of 5 at the sides and 10
    // above and below.
    _page = std::make_shared<HeroInfoDetailPage>(std::max(1.0, viewRectWidth() - 10),
                                                 std::max(1.0, viewRectHeight() - 20));
    _page->setX(viewRectX() + 5);
    _page->setY(viewRectY() + 10);
    addChild(_page);
    // shared_from_this() needs a shared owner, so this cannot move into the constructor.
    auto self = std::static_pointer_cast<HeroInfoDetailSuspend>(shared_from_this());
    WaitHint::instance()->showHere(self, renderWidth() / 2, renderHeight() / 2);
    _close = std::make_shared<CloseButton>();
    // The button reaches 10 past the right edge and 18 above the top.
    _close->setX(renderWidth() - _close->width() + 10);
    _close->setY(-18);
    addChild(_close);
    _closeTap = _close->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { dispatchClose(); });
}

void HeroInfoDetailSuspend::dispose() {
    _closeTap.reset();
    // Closing before the page's delayed call has run cancels that call, which would have hidden
    // the spinner.
    WaitHint::instance()->hide();
    if (_page) _page->dispose();
    _page.reset();
    _close.reset();
    SuspendRender::dispose();
}

}  // namespace game
