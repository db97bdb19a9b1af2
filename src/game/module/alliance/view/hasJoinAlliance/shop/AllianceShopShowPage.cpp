/*
 * Lists the honor goods of one sub-type in rows that carry only a position. A row turns its
 * position into a goods id through the shared _goods vector, and into the good itself through
 * ShopInfoData. initilize() builds the list and then registers the page; after that, update()
 * either fills the list anew or just has the rows reread their wishes.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowPage.h"

#include <algorithm>
#include <any>

#include "game/data/datas/ShopInfoData.h"
#include "game/module/alliance/logic/AllianceShopLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowList.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowListItem.h"

namespace game {

void AllianceShopShowPage::initilize() {
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    // The rows look into this one vector through a weak pointer, so update() overwrites its
    // contents and must not swap in a new vector: the old one would expire and each lookup give
    // null.
    std::weak_ptr<std::vector<std::string>> goods = _goods;
    auto goodsAt = [goods](int position) -> std::shared_ptr<GoodsVo> {
        auto held = goods.lock();
        if (!held || position < 0 || size_t(position) >= held->size()) return nullptr;
        return ShopInfoData::getInstance().getGoodsVoByIndex((*held)[size_t(position)]);
    };
    _list = std::make_shared<AllianceShopShowList>([width, goodsAt] {
        return engine::JOpenListItem::create<AllianceShopShowListItem>(width, ROW_HEIGHT, goodsAt);
    });
    _list->setVisibeRect(width, height);
    addChild(_list);
    _registration = InterFaceRegistration(this);
}

void AllianceShopShowPage::setSubType(uint32_t value) {
    if (value == _subType) return;
    _subType = value;
    update();
}

void AllianceShopShowPage::update() {
    if (!_list) return;
    const uint64_t revision = ShopInfoData::getInstance().revision();
    // _listed is needed because sub-type 0 at revision 0 would otherwise match the initial values
    // and the first listing be skipped.
    if (_listed && _listedSubType == _subType && _listedRevision == revision) {
        for (const auto& row : _list->items())
            if (auto* good = dynamic_cast<AllianceShopShowListItem*>(row.get()); good && good->hasData())
                good->refreshWishes();
        return;
    }
    _listed = true;
    _listedSubType = _subType;
    _listedRevision = revision;
    *_goods = AllianceShopLogic::honorGoods(_subType);
    std::vector<std::any> positions;
    for (size_t i = 0; i < _goods->size(); ++i) positions.emplace_back(static_cast<int>(i));
    _list->setDatas(std::move(positions));
}

void AllianceShopShowPage::updateInfo(const AllianceMemberReceiveVo* record) {
    if (record && _list) _list->updateInfo(*record);
}

void AllianceShopShowPage::dispose() {
    if (isDisposed()) return;
    // Unregistering comes first, so no notice arrives while the list is being torn down.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
