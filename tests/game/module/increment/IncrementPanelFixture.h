// The buffs window over the sample UI pack and the sample texts, on the
// city panels' fixture: three kinds of buff (the peace shield, the wood
// production boost and the troop attack bonus), an item of each, row 16 of
// `systemComm` featuring the shield and the wood items, and no buff running.
#pragma once

#include <memory>
#include <string>

#include "engine/display/JList.h"
#include "game/configs/database/vo/IncrementCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/vo/ItemAddEffectVo.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/module/increment/view/IncrementListItem.h"
#include "game/module/increment/view/IncrementMediator.h"

namespace incrementtest {

inline constexpr uint32_t SHIELD = 1, WOOD = 2, ATTACK = 3;

class IncrementPanelFixture : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        game::IncrementData::getInstance().dataDispose();
        kind(SHIELD, 304, 2401);
        kind(WOOD, 105, 2020);
        kind(ATTACK, 106, 2101);
        item(700003, 304, 2401);
        item(600020, 105, 2020);
        item(600101, 106, 2101);
        featured("700003_600020");
    }
    void TearDown() override {
        game::IncrementData::getInstance().dataDispose();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }
    std::string namesXml() const override {
        return "<names><kind1>Shield</kind1><kind2>Wood</kind2><kind3>Attack</kind3><about>About</about>"
               "<item700003>Shield item</item700003><item600020>Wood item</item600020></names>";
    }
    void kind(uint32_t id, uint32_t sort, uint32_t effect) {
        game::IncrementCfgVo row;
        row.id = id;
        row.typeName = "kind" + std::to_string(id);
        row.typeDes = "about";
        row.catalog = "increment";
        row.icon = id;
        row.sort = sort;
        row.effecttype = effect;
        store->increment.add(id, row);
    }
    void item(uint32_t type, uint32_t sort, uint32_t effect) {
        game::ItemCfgVo row;
        row.id = type;
        row.name = "item" + std::to_string(type);
        row.des = "about";
        row.catalog = "item";
        row.icon = type;
        row.sort = sort;
        row.effecttype = effect;
        addItem(row);
    }
    void featured(const std::string& param) {
        game::SystemCommCfgVo row;
        row.id = 16;
        row.param = param;
        store->systemComm.add(16, row);
    }
    // A running buff of an item type, started `ago` seconds ago, lasting `total`.
    static void buff(uint32_t itemType, int64_t ago, int64_t total) {
        game::ItemAddEffectVo vo;
        vo.nItemType = itemType;
        vo.nStartTime = uint32_t(citypanel::kNow - ago);
        vo.nEndTime = uint32_t(citypanel::kNow - ago + total);
        game::IncrementData::getInstance().update(vo);
    }
    std::shared_ptr<game::IncrementMediator> openWindow() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::IncrementMediator>());
        return openPanel<game::IncrementMediator>();
    }
    static std::shared_ptr<game::IncrementListItem> row(const engine::JList& list, int index) {
        return std::dynamic_pointer_cast<game::IncrementListItem>(list.getItemByIndex(index));
    }
};

}  // namespace incrementtest
