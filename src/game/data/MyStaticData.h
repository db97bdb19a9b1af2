#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StaticData.h"
#include "game/configs/database/ConfigTable.h"
#include "game/configs/database/vo/Activity_schemeVo.h"
#include "game/configs/database/vo/Activity_taskVo.h"
#include "game/configs/database/vo/AllianceAuthCfgVo.h"
#include "game/configs/database/vo/ArmyRestrainCfgVo.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/BuildCommonCfgVo.h"
#include "game/configs/database/vo/BuildDetailLevAddCfgVo.h"
#include "game/configs/database/vo/BuildDetailsCfgVo.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/configs/database/vo/CheckPointDetailInfoCfgVo.h"
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/configs/database/vo/CivilianCfgVo.h"
#include "game/configs/database/vo/ConfigTextCfgVo.h"
#include "game/configs/database/vo/CountryArmyCfgVo.h"
#include "game/configs/database/vo/CountryBuildCfgVo.h"
#include "game/configs/database/vo/CountryEffectMappingCfgVo.h"
#include "game/configs/database/vo/EffectCfgVo.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/configs/database/vo/EquipNeedPeiFangCfgVo.h"
#include "game/configs/database/vo/GameExplainCfgVo.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/GeneralUpLevCfgVo.h"
#include "game/configs/database/vo/GiftCfgVo.h"
#include "game/configs/database/vo/HelpInfomationCfgVo.h"
#include "game/configs/database/vo/HeroIconCfgVo.h"
#include "game/configs/database/vo/HeroLevUpCfgVo.h"
#include "game/configs/database/vo/HeroPropertyCfgVo.h"
#include "game/configs/database/vo/IconChooseCfgVo.h"
#include "game/configs/database/vo/IncrementCfgVo.h"
#include "game/configs/database/vo/InternationalMoneyCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/ItemStarAttrCfgVo.h"
#include "game/configs/database/vo/LivenessCfgVo.h"
#include "game/configs/database/vo/MagicTreeCommCfgVo.h"
#include "game/configs/database/vo/MagicUplevCfgVo.h"
#include "game/configs/database/vo/MapTileCfgVo.h"
#include "game/configs/database/vo/ModeCfgVo.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/configs/database/vo/MoreInfomationCfgVo.h"
#include "game/configs/database/vo/OpenServiceActivityCfgVo.h"
#include "game/configs/database/vo/PayCfgVo.h"
#include "game/configs/database/vo/PrizeVo.h"
#include "game/configs/database/vo/SignPrizeDayCfgVo.h"
#include "game/configs/database/vo/SkillCfgVo.h"
#include "game/configs/database/vo/SkilltreeCommCfgVo.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeTypeCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/configs/database/vo/activitiesvo.h"
#include "game/configs/database/vo/bankVo.h"
#include "game/configs/database/vo/taskVo.h"

namespace game {

class ConfigVoAssets;

// Every configuration table by its name in the file, rows keyed by id. The
// table `effect` is the kit base's (kept there as the decoded value, with its
// typed rows in `effectTable()`). Filled at start-up and after configuration
// updates, never cleared.
class MyStaticData : public engine::StaticData {
public:
    // A table decoded from the file, not yet in the store.
    struct PreparedTable {
        std::string name;
        std::unique_ptr<ConfigTableBase> rows;
        rt::Value value;  // kept for the kit's `effect` only
        size_t dropped = 0;
    };

    MyStaticData();
    // Out of line: the tables' destruction instantiates every row type's table, which is costly to compile.
    ~MyStaticData() override;
    MyStaticData(const MyStaticData&) = delete;
    MyStaticData& operator=(const MyStaticData&) = delete;

    // The store held by `Pools::staticData`, or null when there is none of this kind.
    static std::shared_ptr<MyStaticData> current();

    ConfigTable<SystemCommCfgVo> systemComm;
    ConfigTable<CivilianCfgVo> civilian;
    ConfigTable<BuildCommonCfgVo> buildCommon;
    ConfigTable<BuildUplevCfgVo> buildUplev;
    ConfigTable<TechTreeTypeCfgVo> techTreeType;
    ConfigTable<TechTreeCommCfgVo> techTreeComm;
    ConfigTable<TechTreeUplevCfgVo> techTreeUplev;
    ConfigTable<VipCfgVo> vip;
    ConfigTable<MagicTreeCommCfgVo> magicTreeComm;
    ConfigTable<MagicUplevCfgVo> magicUplev;
    ConfigTable<ArmyRestrainCfgVo> armyRestrain;
    ConfigTable<ArmyTypeCfgVo> armyType;
    ConfigTable<ItemCfgVo> item;
    ConfigTable<SkillCfgVo> skilltype;
    ConfigTable<CountryBuildCfgVo> countryBuild;
    ConfigTable<CountryEffectMappingCfgVo> countryEffectMapping;
    ConfigTable<ModeCfgVo> mode;
    ConfigTable<MapTileCfgVo> mapTile;
    ConfigTable<MonstorCfgVo> monster;
    ConfigTable<AllianceAuthCfgVo> allianceAuth;
    ConfigTable<CountryArmyCfgVo> countryArmy;
    ConfigTable<bankVo> Bank;
    ConfigTable<taskVo> task;
    ConfigTable<IncrementCfgVo> increment;
    ConfigTable<EquipCfgVo> equipment;
    ConfigTable<EquipNeedPeiFangCfgVo> peifangType;
    ConfigTable<ItemStarAttrCfgVo> itemStarAttr;
    ConfigTable<InternationalMoneyCfgVo> internationalMoney;
    ConfigTable<activitiesvo> activities;
    ConfigTable<Activity_schemeVo> activity_scheme;
    ConfigTable<Activity_taskVo> activity_task;
    ConfigTable<PrizeVo> prize;
    ConfigTable<ConfigTextCfgVo> configText;
    ConfigTable<HeroLevUpCfgVo> herolvup;
    ConfigTable<SkilltreeCommCfgVo> skilltreecomm;
    ConfigTable<GeneralCfgVo> generals;
    ConfigTable<GeneralUpLevCfgVo> generalUplev;
    ConfigTable<BuildDetailLevAddCfgVo> buildLevDetail;
    ConfigTable<BuildDetailsCfgVo> buildDetails;
    ConfigTable<MoreInfomationCfgVo> moreInfomation;
    ConfigTable<GameExplainCfgVo> gameExplain;
    ConfigTable<TitleOperationCfgVo> titleoperation;
    ConfigTable<IconChooseCfgVo> iconChoose;
    ConfigTable<HeroIconCfgVo> heroIcon;
    ConfigTable<HelpInfomationCfgVo> helpInfomation;
    ConfigTable<HeroPropertyCfgVo> heroProperty;
    ConfigTable<GiftCfgVo> gift;
    ConfigTable<PayCfgVo> pay;
    ConfigTable<CheckPointInfoCfgVo> checkPointInfo;
    ConfigTable<CheckPointDetailInfoCfgVo> checkPointDetailInfo;
    ConfigTable<SignPrizeDayCfgVo> signPrizeDay;
    ConfigTable<LivenessCfgVo> liveness;
    ConfigTable<OpenServiceActivityCfgVo> openServiceActivity;

    const ConfigTable<EffectCfgVo>& effectTable() const { return _effectRows; }

    bool hasTable(std::string_view name) const { return _tables.count(name) != 0; }
    // The table of that name whatever its row type, or null.
    const ConfigTableBase* findTable(std::string_view name) const;
    // The table names of the store, `effect` included.
    std::vector<std::string_view> tableNames() const;
    // The rows of the table `name` built from a decoded table value; none for
    // a name that is no table of the store. Throws rt::DecodeError for a
    // value that is neither an object nor an array.
    std::optional<PreparedTable> prepareTable(const std::string& name, const rt::Value& value) const;
    // The same from the bytes of a table's AMF 3 value, typed rows read
    // straight from them; a record of no table is decoded all the same (a
    // value that does not decode refuses the file). Throws rt::DecodeError.
    std::optional<PreparedTable> readTable(const std::string& name, std::span<const uint8_t> amf,
                                           const ConfigVoAssets& assets) const;
    // Replaces each named table by its prepared rows, in order.
    void commit(std::vector<PreparedTable>& tables);

    // One table at once: prepare, then commit.
    bool setTable(const std::string& tableName, rt::Value value) override;

private:
    ConfigTable<EffectCfgVo> _effectRows;
    std::map<std::string_view, ConfigTableBase*> _tables;
};

}  // namespace game
