/*
 * Puts a background strip with a centred picture at the top and gives the rest of the page to the
 * list. The strip and list are placed straight away from fixed sizes; only the picture is placed
 * again, by placePicture, when its loading completes.
 */
#include "game/module/mainUI/view/activityInfo/TotalChargePage.h"

#include <algorithm>

#include "engine/display/JImage.h"
#include "engine/display/SkinAssets.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"
#include "game/module/mainUI/view/activityInfo/TotalItemPage.h"
#include "runtime/display/Scale9Image.h"

namespace game {

TotalChargePage::TotalChargePage(double width, double height) : ActivityTabPage(width, height) {}

void TotalChargePage::build() {
    _strip = engine::SkinAssets::s9("s9_totalChargeBg", _width, HEADER_HEIGHT);
    addChild(_strip);
    _picture = std::make_shared<engine::JImage>();
    _picture->setTouchable(false);
    // Set before the address, so that completion is not missed.
    _picture->setCompleteFun([this] { placePicture(); });
    addChild(_picture);
    _picture->setUrl(ActivityInfoTexts::attribute("activityInfo.totalCharge.totalItemPage", "pic"));
    placePicture();
    const double top = HEADER_HEIGHT + 1;
    // Both sizes stop at 0, so a page smaller than the margins does not ask for a negative list
    // size.
    _list = TotalItemPage::create(std::max(0.0, _width - 10), std::max(0.0, _height - top));
    _list->setX(5);
    _list->setY(top);
    addChild(_list);
}

void TotalChargePage::placePicture() {
    if (!_picture) return;
    // A picture 400 wide on a page of 600 gets x = 100; one wider than the page gets a negative x
    // and overhangs equally on both sides.
    _picture->setX((_width - _picture->width()) / 2);
    _picture->setY((HEADER_HEIGHT - _picture->height()) / 2);
}

void TotalChargePage::dispose() {
    if (isDisposed()) return;
    // The handler refers to this page, so it is taken off before the picture is let go.
    if (_picture) _picture->setCompleteFun(nullptr);
    if (_list) _list->dispose();
    _list.reset();
    _picture.reset();
    _strip.reset();
    ActivityTabPage::dispose();
}

}  // namespace game
