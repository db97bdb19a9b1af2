/*
 * Stacks the header above the list page and links them, so that the list's refreshes also redraw
 * the header. The header is built first because its bottom edge decides where the list begins.
 */
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpPage.h"

#include <algorithm>

#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpItemPage.h"

namespace game {

namespace {

constexpr double GAP = 5;

}  // namespace

void AllianceHelpPage::initilize() {
    _header = engine::ViewBaseSkin::create<AllianceHelpItemPage>(_viewWidth, _viewHeight);
    addChild(_header);
    const double listY = _header->numY() + GAP;
    // The list gets the height that is left: with a view of 800 and numY 152 it starts at 157 and
    // is 643 high.
    _content =
        engine::ViewBaseSkin::create<AllianceHelpContentPage>(_viewWidth, std::max(1.0, _viewHeight - listY));
    _content->top = _header;
    // The content page skips the header while `top` is unset, so the contribution line is redrawn
    // here once.
    _header->update();
    _content->setY(listY);
    addChild(_content);
}

void AllianceHelpPage::dispose() {
    if (isDisposed()) return;
    if (_content) _content->dispose();
    _content.reset();
    if (_header) _header->dispose();
    _header.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
