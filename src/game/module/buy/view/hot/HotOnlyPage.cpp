/*
 * Shows gift packs in one list whose rows are built with the page's own size. updateInfo() stores
 * the wanted id and fills the list from the packs already held; updateGift() can refill it later
 * from that stored id.
 */
#include "game/module/buy/view/hot/HotOnlyPage.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/pay/view/HotBuyListPageItem.h"

namespace game {

HotOnlyPage::HotOnlyPage(double width, double height)
    : _width(std::max(1.0, width)), _height(std::max(1.0, height)) {
    const double w = _width, h = _height;
    _list = std::make_shared<engine::JList>(
        w, h, [w, h] { return engine::JOpenListItem::create<HotBuyListPageItem>(w, h); }, 1);
    _list->setGap(0);
    addChild(_list);
    _registration = InterFaceRegistration(this);
}

void HotOnlyPage::updateInfo(uint32_t giftId) {
    _giftId = giftId;
    updateGift();
    // The query goes out after the list is filled, so packs already held show without waiting for
    // it.
    if (!PayGiftData::getInstance().initCheckGiftBo) BuyNetLogic::payGiftQuery();
}

void HotOnlyPage::updateGift() {
    if (!_list) return;
    const auto& ids = PayGiftData::getInstance().listGift();
    if (_giftId == 0) {
        _list->setDatas(std::vector<std::any>(ids.begin(), ids.end()));
        return;
    }
    // A single pack stays shown once listed, also after it is gone.
    if (std::find(ids.begin(), ids.end(), _giftId) != ids.end()) _list->setDatas({std::any(_giftId)});
}

void HotOnlyPage::dispose() {
    // A second call stops here. Once _list is null, updateGift() returns early as well.
    if (isDisposed()) return;
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    rt::Sprite::dispose();
}

}  // namespace game
