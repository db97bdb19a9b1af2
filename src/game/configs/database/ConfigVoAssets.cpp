#include "game/configs/database/ConfigVoAssets.h"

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

ConfigVoAssets::ConfigVoAssets(rt::AmfClassRegistry& registry) : _registry(registry) {
    registerVo<SystemCommCfgVo>("systemComm");
    registerVo<EffectCfgVo>("effect");
    registerVo<CivilianCfgVo>("civilian");
    registerVo<BuildCommonCfgVo>("buildCommon");
    registerVo<BuildUplevCfgVo>("buildUplev");
    registerVo<TechTreeTypeCfgVo>("techTreeType");
    registerVo<TechTreeCommCfgVo>("techTreeComm");
    registerVo<TechTreeUplevCfgVo>("techTreeUplev");
    registerVo<VipCfgVo>("vip");
    registerVo<MagicTreeCommCfgVo>("magicTreeComm");
    registerVo<MagicUplevCfgVo>("magicUplev");
    registerVo<ArmyRestrainCfgVo>("armyRestrain");
    registerVo<ArmyTypeCfgVo>("armyType");
    registerVo<ItemCfgVo>("item");
    registerVo<SkillCfgVo>("skilltype");
    registerVo<CountryBuildCfgVo>("countryBuild");
    registerVo<CountryEffectMappingCfgVo>("countryEffectMapping");
    registerVo<ModeCfgVo>("mode");
    registerVo<MapTileCfgVo>("mapTile");
    registerVo<MonstorCfgVo>("monster");
    registerVo<AllianceAuthCfgVo>("allianceAuth");
    registerVo<CountryArmyCfgVo>("countryArmy");
    registerVo<bankVo>("Bank");
    registerVo<taskVo>("task");
    registerVo<IncrementCfgVo>("increment");
    registerVo<EquipCfgVo>("equipment");
    registerVo<EquipNeedPeiFangCfgVo>("peifangType");
    registerVo<ItemStarAttrCfgVo>("itemStarAttr");
    registerVo<InternationalMoneyCfgVo>("internationalMoney");
    registerVo<activitiesvo>("activities");
    registerVo<Activity_schemeVo>("activity_scheme");
    registerVo<Activity_taskVo>("activity_task");
    registerVo<PrizeVo>("prize");
    registerVo<ConfigTextCfgVo>("configText");
    registerVo<HeroLevUpCfgVo>("herolvup");
    registerVo<SkilltreeCommCfgVo>("skilltreecomm");
    registerVo<GeneralCfgVo>("generals");
    registerVo<GeneralUpLevCfgVo>("generalUplev");
    registerVo<BuildDetailLevAddCfgVo>("buildLevDetail");
    registerVo<BuildDetailsCfgVo>("buildDetails");
    registerVo<MoreInfomationCfgVo>("moreInfomation");
    registerVo<GameExplainCfgVo>("gameExplain");
    registerVo<TitleOperationCfgVo>("titleoperation");
    registerVo<IconChooseCfgVo>("iconChoose");
    registerVo<HeroIconCfgVo>("heroIcon");
    registerVo<HelpInfomationCfgVo>("helpInfomation");
    registerVo<HeroPropertyCfgVo>("heroProperty");
    registerVo<GiftCfgVo>("gift");
    registerVo<PayCfgVo>("pay");
    registerVo<CheckPointInfoCfgVo>("checkPointInfo");
    registerVo<CheckPointDetailInfoCfgVo>("checkPointDetailInfo");
    registerVo<SignPrizeDayCfgVo>("signPrizeDay");
    registerVo<LivenessCfgVo>("liveness");
    registerVo<OpenServiceActivityCfgVo>("openServiceActivity");
}

std::shared_ptr<DataBaseVo> ConfigVoAssets::getVo(std::string_view name, rt::Value& data) const {
    auto it = _configMap.find(name);
    if (it == _configMap.end()) return nullptr;
    auto row = it->second.make();
    row->decode(data);
    return row;
}

}  // namespace game
