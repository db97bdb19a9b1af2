/*
 * Shows two trap lists behind a pair of inner tabs. initView builds them once, with the tabs in a
 * row above the list or, when compact, in a column beside it; setPageHeight and update afterwards
 * reach both lists. The layout must be settled before initView, because the widths and the tab
 * direction are fixed there.
 */
#include "game/module/walls/view/WallsPage.h"

#include <algorithm>

#include "engine/display/JTabButtonPage.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/walls/view/WallsTabPage.h"

namespace game {

WallsPage::WallsPage(double width, double height) : _width(width), _height(height) {}

void WallsPage::initView() {
    if (_inited) return;
    _inited = true;
    // In the wide layout a width of 600 gives two tabs of 290 with the gap of 10 between them.
    const double tabWidth = compact() ? INNER_COLUMN_WIDTH : std::max(1.0, _width / 2 - 10);
    const double listWidth = compact() ? std::max(1.0, _width - INNER_COLUMN_WIDTH - 6) : _width;
    auto tab = [&](const char* key) {
        return std::make_shared<TabButton>("s9_tabBtn2Up", "s9_tabBtn2Down", tabWidth, INNER_TAB_HEIGHT,
                                           TypeTexts::word(key));
    };
    _ordinary = std::make_shared<WallsTabPage>(listWidth, listHeight());
    _tactical = std::make_shared<WallsTacticalTabPage>(listWidth, listHeight());
    _tabs =
        std::make_shared<engine::JTabButtonPage>(compact() ? 6 : 10, compact() ? "vertical" : "horizontal");
    _tabs->setY(_compactTop);
    addChild(_tabs);
    _tabs->addButtonsAndPages({tab("buildCommonname002.tabBtnName1"), tab("buildCommonname002.tabBtnName2")},
                              {_ordinary, _tactical});
    if (compact())
        _tabs->movePageTo(6, 0);
    else
        _tabs->movePageTo(0, 10);
}

double WallsPage::listHeight() const {
    // The wide list gives up the tab row and a gap of 10, the compact one only the room above
    // `_compactTop`.
    return std::max(1.0, compact() ? _height - _compactTop : _height - INNER_TAB_HEIGHT - 10);
}

void WallsPage::setPageHeight(double value) {
    _height = value;
    // Before initView both lists are empty and only the height is stored, which initView then
    // reads through listHeight.
    for (const auto& list : {_ordinary, _tactical})
        if (list) list->setHeight(listHeight());
}

void WallsPage::update() {
    // A list whose view is not built yet is skipped.
    for (const auto& list : {_ordinary, _tactical})
        if (list && list->isInited()) list->update();
}

void WallsPage::removeFromParent(bool dispose) {
    rt::DisplayObject::removeFromParent(dispose);
}

void WallsPage::dispose() {
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    // Only the references are dropped here; disposing the lists as well would do it twice.
    _tabs.reset();
    _ordinary.reset();
    _tactical.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
