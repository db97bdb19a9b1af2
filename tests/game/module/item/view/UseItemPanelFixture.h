// The item-use panel over the sample UI pack, on the city panels' fixture:
// speed-up rows in the item table, gold-shop offers and bag stacks made per
// test, the buy question off unless a test turns it on, and the item
// panels' openers registered.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/LocalStore.h"
#include "game/common/SettingLogic.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/module/item/view/ItemPanels.h"
#include "game/module/item/view/UseItemList.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/item/view/UseItemRender.h"
#include "game/module/item/view/UseItemSkin.h"
#include "runtime/io/AppFolders.h"

namespace useitem {

// SetUp and the helpers write to process-wide singletons (local store, cool-downs, shop offers,
// bag stacks, item table), so state is cleared on both sides of a test. A test fills the goods
// with itemRow, offer and stack, opens the panel with speedUp or open, and reads its rows with
// row. Goods have to be in place before the panel opens, or be followed by an update event, for
// the rows to show them.
class UseItemPanelFixture : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the parent's SetUp returns from that function alone, so without this check the
        // lines below would run on a half-built fixture.
        if (IsSkipped()) return;
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
        game::LocalStore::resetForTests();
        setBuyRemind(false);
        engine::ButtonCoolDownManager::resetForTests();
        game::ItemPanels::registerPanels();
        // Sort 201 is also the default of speedUp, so goods of these three types appear in its
        // list without further setup.
        for (uint32_t type : {400001u, 400002u, 400003u}) itemRow(type, 201);
    }
    // Google Test calls this even after a skipped SetUp, so the resets also run when SetUp
    // returned early. The parent is torn down last, the reverse of SetUp.
    void TearDown() override {
        engine::ButtonCoolDownManager::resetForTests();
        game::LocalStore::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
        CityPanelFixture::TearDown();
    }
    // Most useItem texts repeat their own key, so an expectation such as "useItem.noGood" shows
    // which entry was read. The trailing spaces in "wait " and "own " count: they appear in "wait
    // 00:02:00" and "own 2".
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Cuts the 11 characters of the closing tag so that more sections fit inside the root. The
        // base text has to end in exactly that tag, with nothing after it.
        xml.resize(xml.size() - std::string("</language>").size());
        xml +=
            "<useItem><useItem>useItem.useItem</useItem><noGood>useItem.noGood</noGood>"
            "<freeAdd>useItem.freeAdd</freeAdd><freeAddTime>wait </freeAddTime><freeAddVIP>vip</freeAddVIP>"
            "<gotoBtn>useItem.gotoBtn</gotoBtn></useItem>"
            "<shopBag><owner>own </owner><useItem>use</useItem><buy>buy</buy><useAll>all</useAll>"
            "<shopType><buyShop>bought</buyShop><buyNum>times</buyNum></shopType></shopBag>"
            "<item><alert>pay {0} for {1}?</alert></item>";
        return xml + "</language>";
    }
    // Each tag is "itemName" plus the item type, the same name itemRow builds for its table row.
    std::string namesXml() const override {
        return "<names><itemName400001>Speed</itemName400001><itemName400002>Big speed</itemName400002>"
               "<itemName400003>Starter "
               "speed</itemName400003><itemName30002>Wood</itemName30002><itemName30009>Packs</"
               "itemName30009></names>";
    }

    static game::UseItemHeader header(uint32_t type, std::string param, std::string key = "",
                                      std::string pic = "") {
        game::UseItemHeader made;
        made.type = type;
        made.param = std::move(param);
        made.key = std::move(key);
        made.pic = std::move(pic);
        return made;
    }
    // The stored value is inverted: 0 turns the question on and 1 turns it off.
    static void setBuyRemind(bool on) {
        // Without this read, a first read made later by the panel would overwrite the value put
        // below.
        game::SettingLogic::getInstance().getBuyRemind();  // the first read writes every switch
        game::LocalStore::put("buyRemindOpen", rt::Value(on ? 0 : 1));
    }
    // Gives the row inside the table, not the local one, so a test can adjust it afterwards, as in
    // itemRow(30002, 101, 104).subType = 2.
    game::ItemCfgVo& itemRow(uint32_t type, uint32_t sort, uint32_t effecttype = 0) {
        game::ItemCfgVo row;
        row.id = type;
        row.name = "itemName" + std::to_string(type);
        row.catalog = "item";
        row.icon = type;
        row.subType = 3;
        row.allUse = 1;
        row.sort = sort;
        row.effecttype = effecttype;
        row.usenow = 1;
        addItem(row);
        return const_cast<game::ItemCfgVo&>(*store->item.get(type));
    }
    // The index becomes the key of the list row: type 400001 with data1 5 gives
    // "1001&400001&5&0&1". A second offer with the same type, data1 and pack size replaces the
    // first, which is how a test changes a price.
    static void offer(uint32_t itemType, uint32_t data1, uint32_t price, uint32_t packSize = 1) {
        game::GoodsVo vo;
        vo.nItemType = itemType;
        vo.nItemData1 = data1;
        vo.sBuyAmount = packSize;
        vo.sShopType = 1001;
        vo.nLeftAmount = game::GoodsVo::UNLIMITED;
        vo.setPrice(price);
        vo.index = game::GoodsVo::makeIndex(1001, itemType, data1, 0, packSize);
        game::ShopInfoData::getInstance().addGoodsVo(vo);
    }
    // The id alone identifies a stack and is its row key, such as "77". Adding the same id again
    // replaces the stack, even with another item type.
    static void stack(uint32_t id, uint32_t itemType, uint32_t data1, uint32_t amount) {
        game::ItemVo vo;
        vo.id = game::UInt64(id, 0);
        vo.itemType = itemType;
        vo.nData1 = data1;
        vo.amount = amount;
        game::ItemInfoData::getInstance().addItemVo(vo);
    }
    // Opens the panel through "add_panel" and gives it.
    std::shared_ptr<game::UseItemMediator> open(std::shared_ptr<game::UseItemMediator> panel) {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        // Looks the panel up among the open ones instead of returning the argument, so the result
        // is null when it did not open or closed at once.
        return openPanel<game::UseItemMediator>();
    }
    // Effect type 0 and the job's id put the panel in speed-up mode; sort picks which item rows
    // are listed.
    std::shared_ptr<game::UseItemMediator> speedUp(const std::shared_ptr<game::TimeQueueVo>& job,
                                                   uint32_t sort = 201) {
        return open(engine::Mediator::create<game::UseItemMediator>(sort, 0u, game::UseIdObj(job->id)));
    }
    // Null when the list item at that index is not a UseItemRender, so tests assert on it before
    // reading a doubtful row.
    static std::shared_ptr<game::UseItemRender> row(const game::UseItemMediator& panel, int index) {
        return std::dynamic_pointer_cast<game::UseItemRender>(
            panel.skinView()->list()->getItemByIndex(index));
    }
    // The speed-up kind, item type and data1 of a 5082 request (before data 4 and the frame's two closing
    // words).
    static std::vector<uint32_t> speedUpWords(const std::vector<uint8_t>& frame) {
        std::vector<uint32_t> words;
        // Reads three little-endian words and stops with 12 bytes left: a 40-byte frame is read at
        // 16, 20 and 24. The frame needs at least 24 bytes, since the unsigned subtraction would
        // wrap on a shorter one.
        for (size_t at = frame.size() - 24; at + 12 < frame.size(); at += 4)
            words.push_back(uint32_t(frame[at]) | uint32_t(frame[at + 1]) << 8 |
                            uint32_t(frame[at + 2]) << 16 | uint32_t(frame[at + 3]) << 24);
        return words;
    }

    // A member, so the folder lasts from SetUp through TearDown, where the app folders are pointed
    // away from it.
    testsupport::TempDir documents;
};

}  // namespace useitem
