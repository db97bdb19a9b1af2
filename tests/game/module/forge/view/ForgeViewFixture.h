// The forge's screens over the sample UI pack and the sample language
// table: the city fixture of the building panels with a small catalogue
// (a weapon, a helmet, an artifact armour), its recipes and materials,
// gems of every category, the hero, the equipment bag and a speed-up offer
// that prices time.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../academy/AcademyFixture.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/configs/database/vo/EquipNeedPeiFangCfgVo.h"
#include "game/configs/database/vo/ItemStarAttrCfgVo.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/vo/ItemVo.h"
#include "game/data/vo/equip/EquipInfoVo.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/WireBytes.h"
#include "game/utils/TouchUtils.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/io/FileIo.h"
#include "support/TestPaths.h"

namespace forgetest {

class ForgeViewFixture : public academytest::AcademyFixture {
protected:
    static constexpr uint32_t WEAPON = 110001, HELMET = 120001, ARTIFACT = 130101, LOW_WEAPON = 110002;
    static constexpr uint32_t IRON = 710001, LEATHER = 710002;

    std::string languageXml() const override { return citypanel::sampleTextXml(); }
    // The sample's names, so that pieces, materials and gems read as the game has them.
    std::string namesXml() const override {
        std::ifstream file(testsupport::sourceDir() + "/tools/sample-content/locale/zh-CN/databasename.xml");
        std::stringstream text;
        text << file.rdbuf();
        return text.str().empty() ? AcademyFixture::namesXml() : text.str();
    }
    void SetUp() override {
        AcademyFixture::SetUp();
        if (IsSkipped()) return;
        game::TouchUtils::resetForTests();
        engine::ButtonCoolDownManager::resetForTests();
        // Pictures by address come from the sample app, loading as the frames tick.
        engine::GameConfig::ITEM_ASSETS_PATH = testsupport::sampleAppDir() + "/assetsPath/";
        engine::Pools::resource = std::make_shared<engine::Resource>(juggler);
        equipment(WEAPON, 10, 3, 3600);
        recipe(WEAPON, {{IRON, 3}, {LEATHER, 1}}, 2000);
        equipment(LOW_WEAPON, 1, 1, 600);
        recipe(LOW_WEAPON, {{IRON, 2}}, 1000);
        equipment(HELMET, 25, 2, 600);
        recipe(HELMET, {{IRON, 1}, {WEAPON, 1}}, 1000);
        equipment(ARTIFACT, 10, 4, 2400, 86400);
        recipe(ARTIFACT, {{IRON, 1}}, 3000);
        for (uint32_t material : {IRON, LEATHER}) addItem(withName(itemRow(material)));
        // Gems: army 2002xx, attack 2001xx, resource 2003xx, other 2004xx.
        for (uint32_t gem :
             {200101u, 200102u, 200103u, 200104u, 200105u, 200106u, 200201u, 200202u, 200301u, 200401u})
            gemRow(gem, gem / 100 == 2002 ? 0 : gem / 100 == 2001 ? 1 : gem / 100 == 2003 ? 2 : 3);
        auto& player = *game::CityData::player;
        player.hero.lev = 20;
        player.cash = 5000;
        player.coins = 10000;
        player.equipBagNum = 20;
        game::EquipInfoData::getInstance().isGetListBo = true;
        speedUpOffer(600, 10);
        game::ForgeLogic::resetForTests();
    }
    void TearDown() override {
        game::ForgeLogic::resetForTests();
        engine::ButtonCoolDownManager::resetForTests();
        game::TouchUtils::resetForTests();
        AcademyFixture::TearDown();
    }

    // Frames in which the pictures asked for by address arrive, one request a frame.
    void loads(int frames = 40) {
        for (int i = 0; i < frames; ++i) {
            rt::FileIo::waitIdle();
            rt::FileIo::poll();
            frame();
        }
    }
    void equipment(uint32_t id, uint32_t level, uint32_t color, uint32_t makeTime, uint32_t lifeSpan = 0) {
        game::EquipCfgVo row;
        row.id = id;
        row.tpeyName = "equipName" + std::to_string(id);
        row.catalog = "equip";
        row.icon = id;
        row.color = color;
        row.peifang_id = id;
        row.limit_lev = level;
        row.make_time = makeTime;
        row.life_span = lifeSpan;
        store->equipment.add(id, row);
        game::ItemStarAttrCfgVo star;
        star.type = id;
        star.attr_type1 = 2125;
        star.attr_data1 = 250;
        store->itemStarAttr.add(id, star);
    }
    void recipe(uint32_t id, std::vector<std::pair<uint32_t, uint32_t>> lines, uint32_t price) {
        game::EquipNeedPeiFangCfgVo row;
        row.id = id;
        row.cost_price = price;
        uint32_t* types[] = {&row.spend_itemtype1, &row.spend_itemtype2, &row.spend_itemtype3,
                             &row.spend_itemtype4, &row.spend_itemtype5};
        uint32_t* counts[] = {&row.spend_itemnum1, &row.spend_itemnum2, &row.spend_itemnum3,
                              &row.spend_itemnum4, &row.spend_itemnum5};
        for (size_t i = 0; i < lines.size() && i < 5; ++i) {
            *types[i] = lines[i].first;
            *counts[i] = lines[i].second;
        }
        store->peifangType.add(id, row);
    }
    static game::ItemCfgVo withName(game::ItemCfgVo row) {
        row.name = "itemName" + std::to_string(row.id);
        return row;
    }
    void gemRow(uint32_t type, uint32_t category) {
        addItem(withName(itemRow(type)));
        game::ItemStarAttrCfgVo star;
        star.type = type;
        star.gemtype = category;
        star.catalog = "gem";
        star.icon = type;
        star.attr_type1 = 2125;
        star.attr_data1 = 100 * (type % 100);
        store->itemStarAttr.add(type, star);
    }
    // A bag stack of that id, type and amount.
    static void held(uint32_t id, uint32_t type, uint32_t amount) {
        game::ItemVo vo;
        vo.id = game::UInt64(id, 0);
        vo.itemType = type;
        vo.amount = amount;
        game::ItemInfoData::getInstance().addItemVo(vo);
    }
    static void piece(uint32_t id, uint32_t type, uint32_t state = 0, int32_t gem = 0) {
        auto vo = std::make_shared<game::EquipInfoVo>();
        vo->i64ID = game::UInt64(id, 0);
        vo->idEquipType = type;
        vo->nState = state;
        vo->nGemType = {gem, 0, 0, 0};
        game::EquipInfoData::getInstance().upDateEquipInfo(vo);
    }
    // A research of that effect worth `hundredths` of a percent point, done.
    void bonus(uint32_t id, uint32_t effect, uint32_t hundredths) {
        tech(id, 8, 1, 1, 0);
        level(id, 1).effecttype = effect;
        level(id, 1).effectvalue = hundredths;
        researched(id, 1);
    }
    // The equipment reply of a forge order with that result.
    static void orderAnswered(uint16_t result) {
        nettest::Bytes frame =
            nettest::WireBytes().u16(5032).u16(7).u16(result).u32(0).u32(0).u32(0).u16(0).u16(0);
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
};

}  // namespace forgetest
