/*
 * Lays out a header picture and the list of days under it, both hidden at first. The picture's
 * size is known only after loading, so checkHeader does the final placing, called from the
 * completion handler and once directly at the end of build.
 */
#include "game/module/mainUI/view/activityInfo/SignAwardPage.h"

#include <algorithm>

#include "engine/display/JImage.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"
#include "game/module/mainUI/view/activityInfo/SignAwardListPage.h"
#include "runtime/app/Log.h"

namespace game {

SignAwardPage::SignAwardPage(double width, double height) : ActivityTabPage(width, height) {}

void SignAwardPage::build() {
    _header = std::make_shared<engine::JImage>();
    _header->setY(HEADER_TOP);
    _header->setTouchable(false);
    _header->setVisible(false);
    _header->setCompleteFun([this] { checkHeader(); });
    addChild(_header);
    // The height is fixed now with HEADER_ROOM standing in for the picture: a page 600 high gives
    // 600 - 16 - 165 = 419. The list's y comes later, from the picture's real height.
    _list = SignAwardListPage::create(std::max(0.0, _width - 12),
                                      std::max(0.0, _height - 2 * HEADER_TOP - HEADER_ROOM));
    _list->setX(6);
    _list->setVisible(false);
    addChild(_list);
    // The address is set after the handler and the list exist, so a picture that completes at once
    // finds both.
    _header->setUrl(ActivityInfoTexts::text("activityInfo.signAwardPage.signAward"));
    checkHeader();
    rt::tracef("the sign-in awards are shown from day {}", DayLoginData::getInstance().totalDay);
}

void SignAwardPage::checkHeader() {
    // Until the picture has a width this does nothing, so it can be called repeatedly.
    if (!_header || !_list || _header->width() <= 0) return;
    _header->setX((_width - _header->width()) / 2);
    _header->setVisible(true);
    _list->setY(_header->y() + _header->height());
    _list->setVisible(true);
}

void SignAwardPage::dispose() {
    if (isDisposed()) return;
    // The handler captures this, and the picture may be shared through header().
    if (_header) _header->setCompleteFun(nullptr);
    if (_list) _list->dispose();
    _list.reset();
    _header.reset();
    ActivityTabPage::dispose();
}

}  // namespace game
