/*
 * Wraps one stock list that fills the whole page and switches it to materials whenever the host
 * reports the tab as shown.
 */
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailMetInfoPage.h"

#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailInfoPage.h"

namespace game {

void ForgeGemstoneDetailMetInfoPage::build() {
    _list = engine::ViewBaseSkin::create<ForgeGemstoneDetailInfoPage>(_width, _height);
    addChild(_list);
}

void ForgeGemstoneDetailMetInfoPage::updateItem(int) {
    // The host may call before the page is built or after it is disposed; there is no list then,
    // and the call does nothing.
    if (_list) _list->showMaterials();
}

void ForgeGemstoneDetailMetInfoPage::dispose() {
    if (_list) _list->dispose();
    _list.reset();
    ForgeGemstoneTabPage::dispose();
}

}  // namespace game
