/*
 * Builds the first-charge tab: a frame with two pictures, the gifts between them and a button
 * below that leads to the pack window. The layout runs from the bottom up, because the button's
 * position sets the frame's height and that sets the gifts' height. The lower picture is placed
 * again whenever its load completes, and its callback is detached on disposal.
 */
#include "game/module/mainUI/view/activityInfo/FirstChargePage.h"

#include <algorithm>

#include "engine/display/JImage.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/ExplainBg.h"
#include "game/module/buy/view/hot/HotOnlyMediator.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoMedia.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"
#include "game/module/mainUI/view/activityInfo/FirstItemPage.h"
#include "runtime/app/Log.h"

namespace game {
namespace {

// Room the two pictures take out of the frame's height for the gifts.
constexpr double GIFTS_TOP = 20;
// Taken off the frame's height: a frame 400 high leaves the gifts 400 - 171 = 229, and one shorter
// than 171 leaves them 0.
constexpr double PICTURES_ROOM = 40 + 131;

}  // namespace

FirstChargePage::FirstChargePage(double width, double height) : ActivityTabPage(width, height) {}

void FirstChargePage::build() {
    _go = std::make_shared<GreenButton>(ActivityInfoTexts::text("activityInfo.firstCharge.btnGo"),
                                        BUTTON_WIDTH, BUTTON_HEIGHT);
    _go->setName("activityInfo.firstCharge.btnGo");
    _go->setX((_width - BUTTON_WIDTH) / 2);
    _go->setY(_height - EDGE - BUTTON_HEIGHT);
    _go->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) { goCharge(); });

    // The clamps to 0 matter for the casts below: converting a negative double to an unsigned
    // integer is undefined. The cast also drops any fraction, while the gifts are sized from the
    // uncut height.
    const double frameHeight = std::max(0.0, _go->y() - EDGE);
    _frame = std::make_shared<ExplainBg>(uint32_t(std::max(0.0, _width - 2 * EDGE)), uint32_t(frameHeight));
    _frame->setIsRectBo(true);
    _frame->setX(EDGE);
    // Added before the button, the pictures and the gifts, so that it lies behind them.
    addChild(_frame);
    addChild(_go);

    _calculate = std::make_shared<engine::JImage>();
    _calculate->setX(_frame->x() + 2);
    _calculate->setY(_frame->y() + 2);
    _calculate->setTouchable(false);
    addChild(_calculate);
    _calculate->setUrl(ActivityInfoTexts::text("activityInfo.firstCharge.calculate"));

    _gifts = std::make_shared<FirstItemPage>(std::max(0.0, frameHeight - PICTURES_ROOM));
    // Centred by the width of the rings, not by the gift page's own width.
    _gifts->setX((_width - _gifts->ringWidth()) / 2);
    _gifts->setY(GIFTS_TOP);
    addChild(_gifts);

    // Drawn over the gifts; placed once its size is known.
    _payInfo = std::make_shared<engine::JImage>();
    _payInfo->setTouchable(false);
    // Set before the address, so that a picture completing at once is still placed.
    _payInfo->setCompleteFun([this] { placePayInfo(); });
    addChild(_payInfo);
    _payInfo->setUrl(ActivityInfoTexts::text("activityInfo.firstCharge.payInfo"));
    placePayInfo();
}

// Centres the picture across the frame with its bottom 10 above the frame's: for a frame at y 0
// and 400 high, a picture 131 high stands at 400 - 10 - 131 = 259. Until the load completes, the
// position rests on whatever size the image reports.
void FirstChargePage::placePayInfo() {
    if (!_payInfo || !_frame) return;
    _payInfo->setX(_frame->x() + (_frame->width() - _payInfo->width()) / 2);
    _payInfo->setY(_frame->y() + _frame->height() - 10 - _payInfo->height());
}

// Static and free of page state, because removing the panel may dispose this very page before the
// second dispatch runs.
void FirstChargePage::goCharge() {
    // The panel goes first, so that the pack window, listing every pack, opens over the city.
    HudSupport::dispatch(ViewManager::REMOVE_PANEL, PanelClass::of<ActivityInfoMedia>());
    HudSupport::dispatch(ViewManager::ADD_PANEL, PanelClass::of<HotOnlyMediator>());
    rt::trace("the first-charge button opened the pack window");
}

void FirstChargePage::dispose() {
    if (isDisposed()) return;
    // The callback holds a bare `this`, and a load could still complete if the image is held
    // elsewhere.
    if (_payInfo) _payInfo->setCompleteFun(nullptr);
    if (_gifts) _gifts->dispose();
    _go.reset();
    _frame.reset();
    _calculate.reset();
    _gifts.reset();
    _payInfo.reset();
    ActivityTabPage::dispose();
}

}  // namespace game
