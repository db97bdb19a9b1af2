/*
 * Feeds the ids of the held gift packs to a scaled list whose cards look up their own pack.
 * updateInfo draws what is held and then asks the server if needed; later changes come in through
 * updateGift, for which the page registers itself once its list exists. dispose ends that
 * registration first, so no update meets a list being torn down.
 */
#include "game/module/pay/view/HotBuyListPage.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/pay/view/BuyTabPage.h"
#include "game/module/pay/view/HotBuyListPageItem.h"
#include "game/platform/PlatformManager.h"

namespace game {

HotBuyListPage::HotBuyListPage(double width, double height) {
    const double scale = BuyTabPage::scaleToFit(height, HotBuyListPageItem::LEAST_HEIGHT);
    // Dividing by the scale cancels it on screen: a 600 wide page at scale 0.8 gets 750 wide
    // cards.
    const double cardWidth = std::max(1.0, width / scale);
    const double cardHeight = std::max(1.0, height / scale);
    // One card fills the page; the list recycles it while scrolling.
    _list = std::make_shared<engine::JList>(
        cardWidth, cardHeight,
        [cardWidth, cardHeight] {
            return engine::JOpenListItem::create<HotBuyListPageItem>(cardWidth, cardHeight);
        },
        1);
    _list->setGap(0);
    _list->setScaleX(scale);
    _list->setScaleY(scale);
    addChild(_list);
    _registration = InterFaceRegistration(this);
}

void HotBuyListPage::updateGift() {
    // In the background the pictures would not load; activation redraws.
    if (!_list || !PlatformManager::getInstance().platformStateResume()) return;
    std::vector<std::any> ids;
    // The ids must go in as uint32_t, the exact type the card's any_cast asks for.
    for (uint32_t id : PayGiftData::getInstance().listGift()) ids.emplace_back(id);
    _list->setDatas(std::move(ids));
}

void HotBuyListPage::updateInfo() {
    updateGift();
    if (!PayGiftData::getInstance().initCheckGiftBo) BuyNetLogic::payGiftQuery();
}

void HotBuyListPage::dispose() {
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    rt::Sprite::dispose();
}

}  // namespace game
