/*
 * Creates the gift pack list on the first initView and passes updates and disposal on to it; an
 * update before that does nothing.
 */
#include "game/module/pay/view/HotBuyPage.h"

#include "game/module/pay/view/HotBuyListPage.h"

namespace game {

void HotBuyPage::initView() {
    if (_listPage) return;
    _listPage = std::make_shared<HotBuyListPage>(_width, _height);
    addChild(_listPage);
}

void HotBuyPage::updateInfo() {
    if (_listPage) _listPage->updateInfo();
}

void HotBuyPage::dispose() {
    if (_listPage) _listPage->dispose();
    _listPage.reset();
    rt::Sprite::dispose();
}

}  // namespace game
