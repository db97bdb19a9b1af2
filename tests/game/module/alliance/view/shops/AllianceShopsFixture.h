// The alliance gift and shop pages over the sample UI pack: the alliance
// panel's fixture with the gift and shop texts as their key paths, the
// names of a few gifts and items, and helpers that file gifts, goods and
// shop record lines as the replies file them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../AlliancePanelFixture.h"
#include "game/configs/database/vo/GiftCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/alliance/data/AllianceGiftInfoData.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/support/ShopRecords.h"

namespace allianceshops {

// Most of these paths start with alliance.hasJoinAlliance, so languageXml() joins them with the
// panel's own keys before it builds the tree. A text that a page newly shows needs its path added
// here.
inline const std::vector<std::string> kShopKeys = {
    "shopBag.buy",
    "shopBag.owner",
    "alliance.hasJoinAlliance.allianceGift.level",
    "alliance.hasJoinAlliance.allianceGift.des",
    "alliance.hasJoinAlliance.allianceGift.nextDes",
    "alliance.hasJoinAlliance.allianceGift.button",
    "alliance.hasJoinAlliance.allianceGift.open",
    "alliance.hasJoinAlliance.allianceGift.clear",
    "alliance.hasJoinAlliance.allianceGift.giftPoint",
    "alliance.hasJoinAlliance.allianceGift.timeOver",
    "alliance.hasJoinAlliance.allianceShopList.shopName.loyalName",
    "alliance.hasJoinAlliance.allianceShopList.shopName.loyalNo",
    "alliance.hasJoinAlliance.allianceShopList.shopName.generalShop",
    "alliance.hasJoinAlliance.allianceShopList.shopName.shopMarket",
    "alliance.hasJoinAlliance.allianceShopList.shopList.tips",
    "alliance.hasJoinAlliance.allianceShopList.shopList.buy",
    "alliance.hasJoinAlliance.allianceShopList.shopList.addWish",
    "alliance.hasJoinAlliance.allianceShopList.shopList.cancelWish",
    "alliance.hasJoinAlliance.allianceShopList.shopList.wisher",
    "alliance.hasJoinAlliance.allianceShopList.shopList.alliancePoint",
    "alliance.hasJoinAlliance.allianceShopList.shopList.alliancePointNo",
    "alliance.hasJoinAlliance.allianceShopList.shopList.shopItemList.special",
    "alliance.hasJoinAlliance.allianceShopList.shopList.shopItemList.resource",
    "alliance.hasJoinAlliance.allianceShopList.shopList.shopItemList.speed",
    "alliance.hasJoinAlliance.allianceShopList.shopList.shopItemList.war",
    "alliance.hasJoinAlliance.allianceShopList.shopList.shopItemList.gift",
    "alliance.hasJoinAlliance.allianceShopList.shopRecord.total.memberName",
    "alliance.hasJoinAlliance.allianceShopList.shopRecord.total.loyalPoint",
    "alliance.hasJoinAlliance.allianceShopList.shopRecord.total.costLoyalPoint",
    "alliance.hasJoinAlliance.allianceShopList.shopRecord.buyRecord.memberName",
    "alliance.hasJoinAlliance.allianceShopList.shopRecord.buyRecord.itemName",
    "alliance.hasJoinAlliance.allianceShopList.shopRecord.buyRecord.recordName",
};

// Items of the samples: a plain item, a resource item (sub-type 2), a speed-up, a war item and a gift box.
constexpr uint32_t PLAIN_ITEM = 700027, RESOURCE_ITEM = 700010, SPEED_ITEM = 700030, WAR_ITEM = 700040,
                   BOX_ITEM = 700050;
// Shop types as goods() takes them for its first argument.
constexpr uint32_t LOYALTY = 1003, HONOR = 1002;

// Base for the gift and shop page tests. SetUp() adds the static rows and empties the three data
// singletons; a test then files what it needs with gift(), goods() and wish(), opens its page, and
// reads the requests back through actions(). The filing helpers are static because they write to
// the singletons and not to the fixture.
class AllianceShopsFixture : public alliancepanel::AlliancePanelFixture {
protected:
    void SetUp() override {
        // The base runs first, as the rows below go into the store it provides.
        AlliancePanelFixture::SetUp();
        // A skip raised in the base SetUp() returns from that function alone, so it has to be
        // tested here before the store is used.
        if (IsSkipped()) return;
        game::GiftCfgVo chest;
        // The default row of gift() is 1, so gifts filed without a row argument refer to this one.
        chest.id = 1;
        chest.name = "giftName1";
        chest.catalog = "gift";
        chest.icon = 1;
        store->gift.add(chest.id, chest);
        // One item for each sub-type from 1 to 5, so a test can tell by the item which group of
        // the shop it should land in.
        item(PLAIN_ITEM, "itemPlain", 1);
        item(RESOURCE_ITEM, "itemGold", 2);
        item(SPEED_ITEM, "itemSpeed", 3);
        item(WAR_ITEM, "itemWar", 4);
        item(BOX_ITEM, "itemBox", 5);
        // These singletons live as long as the test program, so whatever an earlier test filed
        // would still be there.
        game::AllianceGiftInfoData::getInstance().clearAll();
        game::AllianceItemInfoData::getInstance().dataDispose();
        game::ShopInfoData::getInstance().dispose();
    }
    void TearDown() override {
        // Emptied again for the tests of other fixtures, and before the base takes its own state
        // down. GoogleTest calls TearDown() after a skipped SetUp() too, so this must not rely on
        // the rows having been added.
        game::AllianceGiftInfoData::getInstance().clearAll();
        game::AllianceItemInfoData::getInstance().dataDispose();
        game::ShopInfoData::getInstance().dispose();
        AlliancePanelFixture::TearDown();
    }
    // One tree of the panel's keys and these: a second <alliance> element would never be read.
    std::string languageXml() const override {
        // A copy, because the shared list of the panel's keys must not grow with each call.
        std::vector<std::string> keys = alliancepanel::kAllianceKeys;
        keys.insert(keys.end(), kShopKeys.begin(), kShopKeys.end());
        std::string xml = languageOfKeys();
        // The tree goes in just before the last closing tag, so it stays inside the root element.
        // Without that tag rfind() gives npos and insert() throws std::out_of_range.
        return xml.insert(xml.rfind("</language>"), alliancepanel::keyTree(keys));
    }
    std::string namesXml() const override {
        // The elements are the name keys that SetUp() gives its rows, so a row added there needs
        // its text here. The item filed with itemGold, for example, has the text Gold.
        return "<names><giftName1>Wolf "
               "chest</giftName1><itemPlain>Banner</itemPlain><itemGold>Gold</itemGold>"
               "<itemSpeed>Haste</itemSpeed><itemWar>Spear</itemWar><itemBox>Box</itemBox></names>";
    }

    void item(uint32_t id, const std::string& name, uint32_t subType) {
        featuretest::itemRow(*store, id, name, name, subType);
    }
    // Files one gift and returns the object it handed to the store, so a test can go on to set its
    // award fields. The expiry goes unchanged into nExpiredTime, so pass a point in time and not a
    // duration.
    static std::shared_ptr<game::AllianceGiftInfoVo> gift(int32_t id, uint32_t state, uint32_t expires,
                                                          uint32_t row = 1) {
        auto vo = std::make_shared<game::AllianceGiftInfoVo>();
        vo->idGift = id;
        vo->sState = state;
        vo->nGiftData1 = row;
        vo->nExpiredTime = expires;
        game::AllianceGiftInfoData::getInstance().updateInfo(vo);
        return vo;
    }
    // With the defaults this is an unlimited offer of a single item with data1 0; a limited offer
    // passes the amount left, and 0 makes it sold out.
    static void goods(uint32_t shop, uint32_t itemType, uint32_t price,
                      uint32_t left = game::GoodsVo::UNLIMITED, uint32_t data1 = 0, uint32_t bundle = 1) {
        featuretest::offer(shop, itemType, price, left, data1, bundle);
    }
    // Files one member's wish for one item. Call it once per signer to give an item several
    // wishers.
    static void wish(uint32_t itemType, const std::string& signer, uint32_t data1 = 0) {
        auto line = std::make_shared<game::AllianceItemSignVo>();
        line->idItemType = itemType;
        line->nItemData1 = data1;
        line->nConfigCount = 1;
        line->nCount = 1;
        line->szSignerName = signer;
        game::AllianceItemInfoData::getInstance().update(line);
    }
    // The requests sent since the last call, as (protocol, action).
    std::vector<std::pair<uint32_t, uint32_t>> actions(size_t count) {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        // The action is the first two bytes of the body, low byte first: 0D 00 gives 13. A body
        // shorter than two bytes is reported as action 0, so a 0 here does not prove that an
        // action was sent.
        for (const auto& r : sent(count))
            out.emplace_back(r.first, r.second.size() >= 2 ? r.second[0] | r.second[1] << 8 : 0);
        return out;
    }
};

}  // namespace allianceshops
