/*
 * Turns one raw configuration value into a typed row object, choosing the row class by a table
 * name. The constructor pairs the names with their classes through registerVo, and getVo relies on
 * those pairs: it looks the name up in _configMap, has the entry make a row, and lets that row
 * decode the value itself. Callers therefore work with DataBaseVo pointers and need not know which
 * class stands behind a name.
 */
#include "configs/database/ConfigVoAssets.h"

#include "configs/database/vo/Activity_schemeVo.h"
#include "configs/database/vo/Activity_taskVo.h"
#include "configs/database/vo/AllianceAuthCfgVo.h"
#include "configs/database/vo/ArmyRestrainCfgVo.h"
#include "configs/database/vo/ArmyTypeCfgVo.h"
#include "configs/database/vo/BuildCommonCfgVo.h"
#include "configs/database/vo/BuildDetailLevAddCfgVo.h"
#include "configs/database/vo/BuildDetailsCfgVo.h"
#include "configs/database/vo/BuildUplevCfgVo.h"
#include "configs/database/vo/CheckPointDetailInfoCfgVo.h"
#include "configs/database/vo/CheckPointInfoCfgVo.h"
#include "configs/database/vo/CivilianCfgVo.h"
#include "configs/database/vo/ConfigTextCfgVo.h"
#include "configs/database/vo/CountryArmyCfgVo.h"
#include "configs/database/vo/CountryBuildCfgVo.h"
#include "configs/database/vo/CountryEffectMappingCfgVo.h"
#include "configs/database/vo/EffectCfgVo.h"
#include "configs/database/vo/EquipCfgVo.h"
#include "configs/database/vo/EquipNeedPeiFangCfgVo.h"
#include "configs/database/vo/GameExplainCfgVo.h"
#include "configs/database/vo/GeneralCfgVo.h"
#include "configs/database/vo/GeneralUpLevCfgVo.h"
#include "configs/database/vo/GiftCfgVo.h"
#include "configs/database/vo/HelpInfomationCfgVo.h"
#include "configs/database/vo/HeroIconCfgVo.h"
#include "configs/database/vo/HeroLevUpCfgVo.h"
#include "configs/database/vo/HeroPropertyCfgVo.h"
#include "configs/database/vo/IconChooseCfgVo.h"
#include "configs/database/vo/IncrementCfgVo.h"
#include "configs/database/vo/InternationalMoneyCfgVo.h"
#include "configs/database/vo/ItemCfgVo.h"
#include "configs/database/vo/ItemStarAttrCfgVo.h"
#include "configs/database/vo/LivenessCfgVo.h"
#include "configs/database/vo/MagicTreeCommCfgVo.h"
#include "configs/database/vo/MagicUplevCfgVo.h"
#include "configs/database/vo/MapTileCfgVo.h"
#include "configs/database/vo/ModeCfgVo.h"
#include "configs/database/vo/MonstorCfgVo.h"
#include "configs/database/vo/MoreInfomationCfgVo.h"
#include "configs/database/vo/OpenServiceActivityCfgVo.h"
#include "configs/database/vo/PayCfgVo.h"
#include "configs/database/vo/PrizeVo.h"
#include "configs/database/vo/SignPrizeDayCfgVo.h"
#include "configs/database/vo/SkillCfgVo.h"
#include "configs/database/vo/SkilltreeCommCfgVo.h"
#include "configs/database/vo/SystemCommCfgVo.h"
#include "configs/database/vo/TechTreeCommCfgVo.h"
#include "configs/database/vo/TechTreeTypeCfgVo.h"
#include "configs/database/vo/TechTreeUplevCfgVo.h"
#include "configs/database/vo/TitleOperationCfgVo.h"
#include "configs/database/vo/VipCfgVo.h"
#include "configs/database/vo/activitiesvo.h"
#include "configs/database/vo/bankVo.h"
#include "configs/database/vo/taskVo.h"

namespace game {

// The initialiser list sets _registry before the body runs, so it is already in place for the
// registerVo calls. A further table needs its include above and a line here; without the line,
// getVo finds no entry for the name and returns null.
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
    // The string is the lookup key, and it need not resemble the class name: getVo("skilltype",
    // data) gives a SkillCfgVo. Renaming a class leaves lookups alone, while changing a string
    // makes callers that still pass the old one get null.
    registerVo<SkillCfgVo>("skilltype");
    registerVo<CountryBuildCfgVo>("countryBuild");
    registerVo<CountryEffectMappingCfgVo>("countryEffectMapping");
    registerVo<ModeCfgVo>("mode");
    registerVo<MapTileCfgVo>("mapTile");
    registerVo<MonstorCfgVo>("monster");
    registerVo<AllianceAuthCfgVo>("allianceAuth");
    registerVo<CountryArmyCfgVo>("countryArmy");
    // Key styles are mixed: a capital here, underscores in "activity_scheme", all lower case in
    // "herolvup". A key cannot be derived from its class name by a rule and has to be copied as
    // written.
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
    // "Infomation" is spelled this way in the key too, so a caller has to pass the same spelling.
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

// Keeps nothing between calls: each successful lookup asks the entry's make for a row and hands it
// to the caller.
std::shared_ptr<DataBaseVo> ConfigVoAssets::getVo(std::string_view name, rt::Value& data) const {
    auto it = _configMap.find(name);
    // An unknown name ends here, before data is touched. Null therefore means that the name has no
    // entry, not that decoding went wrong.
    if (it == _configMap.end()) return nullptr;
    auto row = it->second.make();
    // The row's own decode reads the fields, so this method stays the same for every class.
    // Nothing is caught here: if decode throws, the exception reaches the caller and no
    // half-filled row is returned.
    row->decode(data);
    return row;
}

}  // namespace game
