#pragma once

#include <string>

namespace game {

// Icon addresses of fixed pictures that have no configuration row of their
// own, in the form rows give icons: folder "/" file ".img". Several file
// names are the effect types whose value they illustrate.
class UrlStaticAddress {
public:
    static inline const std::string ALLIANCE_HONOR_URL = "alliance/honor.img";
    static inline const std::string ALLIANCE_LOYAL_URL = "alliance/loyal.img";
    static inline const std::string RESET_HERO_SKILL_URL = "item/70030.img";
    static inline const std::string RESET_MANSTER_SKILL_URL = "item/70031.img";
    static inline const std::string HERO_EXP_URL = "hero/heroExp.img";
    static inline const std::string HERO_POWER_URL = "hero/heroPower.img";
    static inline const std::string CHECKPOINT_ENERGY_URL = "hero/energy.img";
    static inline const std::string HERO_ENERGY_URL = "hero/heroEnergy.img";
    static inline const std::string KILL_NUM_URL = "pic/killNum.img";
    static inline const std::string KILL_HERO_URL = "pic/2200.img";
    static inline const std::string HEROEXP_UP_URL = "pic/2206.img";
    static inline const std::string HEROEXP_HAS_URL = "pic/2207.img";
    static inline const std::string WALL_MAX_URL = "pic/2051.img";
    static inline const std::string ARMY_ATTACK_UP_URL = "pic/2125.img";
    static inline const std::string ARMY_DEFENSE_UP_URL = "pic/2126.img";
    static inline const std::string ARMY_LIFE_UP_URL = "pic/2124.img";
    static inline const std::string ARMY_SPEED_UP_URL = "pic/2065.img";
    static inline const std::string BAOKU_STORE_URL = "pic/2352.img";
    static inline const std::string BAOKU_PRIZE_URL = "pic/2353.img";
    static inline const std::string ARMY_REFINE_URL = "pic/2061.img";
    static inline const std::string RESOURCE_HELP_URL = "pic/2300.img";
    static inline const std::string TAX_RATE_URL = "pic/2302.img";
    static inline const std::string HOSPITAL_MAX_URL = "pic/2306.img";
    static inline const std::string RALLY_MARCH_URL = "pic/2073.img";
    static inline const std::string FORGE_UP_URL = "pic/2305.img";
    static inline const std::string PLAYER_POWER_URL = "pic/power.img";
    static inline const std::string FOOD_INCOME_URL = "pic/2013.img";
    static inline const std::string FOOD_USE_URL = "pic/foodUse.img";
    static inline const std::string FOOD_PROTECT_URL = "pic/2025.img";
    static inline const std::string FOOD_URL = "item/30004.img";
    static inline const std::string MINE_INCOME_URL = "pic/2016.img";
    static inline const std::string MINE_PROTECT_URL = "pic/2031.img";
    static inline const std::string MINE_URL = "item/30003.img";
    static inline const std::string STONE_INCOME_URL = "pic/2015.img";
    static inline const std::string STONE_PROTECT_URL = "pic/2029.img";
    static inline const std::string STONE_URL = "item/30001.img";
    static inline const std::string MONEY_INCOME_URL = "pic/2012.img";
    static inline const std::string MONEY_PROTECT_URL = "pic/moneyProtect.img";
    static inline const std::string MONEY_URL = "item/30005.img";
    static inline const std::string WOOD_INCOME_URL = "pic/2014.img";
    static inline const std::string WOOD_PROTECT_URL = "pic/2027.img";
    static inline const std::string WOOD_URL = "item/30002.img";
    static inline const std::string WEIGHT_PROTECT_URL = "pic/2075.img";
    static inline const std::string ARMY_STATION_ICON = "pic/armyStation.img";
    static inline const std::string INCREMENT_UP_ICON = "increment/upIcon.img";
    static inline const std::string ALLIANCE_HELP_ICON = "pic/allianceHelp.img";
    static inline const std::string ALLIANCE_HELP_MAX_ICON = "pic/2301.img";
    static inline const std::string STUDY_DEFAULT_ICON = "pic/studydefault.img";
    static inline const std::string BUILD_DEFAULT_ICON = "pic/build.img";
    static inline const std::string BUILD_BUFF_ICON = "pic/buildBuff.img";
    static inline const std::string REFRESH_ICON = "pic/refresh.img";
    static inline const std::string RESOURCE_STORE_ICON = "pic/resourceStore.img";
    static inline const std::string MARCH_ATTACT_ICON = "pic/marchAttact.img";
    static inline const std::string MARCH_COLLECT_ICON = "pic/marchCollect.img";
    static inline const std::string MARCHATK_MONSTER_ICON = "pic/marchAtkMonster.img";
    static inline const std::string MARCH_RALLY_ICON = "pic/marchRally.img";
    static inline const std::string MARCH_REIN_ICON = "pic/marchRein.img";
    static inline const std::string MARCH_OCCUPY_ICON = "pic/marchOccupy.img";
    static inline const std::string MARCH_TRADE_ICON = "pic/marchTrade.img";
    static inline const std::string MARCH_SCOUT_ICON = "pic/marchScout.img";
    static inline const std::string MARCH_HERO_RUN_ICON = "pic/marchHeroRun.img";
    static inline const std::string MARCH_PASS_ICON = "pic/marchAttact.img";
    static inline const std::string MARCH_SCALE = "pic/2063.img";
    static inline const std::string MARCH_COUNT = "pic/2064.img";
    static inline const std::string MARCH_TRANS_SPEED = "pic/2056.img";
    static inline const std::string ARMY_TRANS_TOTAL = "pic/2073.img";
    static inline const std::string GEM_FREE_REMOVE = "pic/removeFreeGem.img";
    static inline const std::string OPEN_SERVICE_TITLE = "pic/openServiceTitle.img";
    static inline const std::string FRIEND_COLLECT = "pic/friendCollect.img";
    static inline const std::string ENEMY_COLLECT = "pic/enemyCollect.img";
    static inline const std::string POS_COLLECT = "pic/posCollect.img";
    static inline const std::string VIP_GENERAL = "pic/vipGeneral.img";
    static inline const std::string HOSPITAL_CURE = "pic/cure.img";
    static inline const std::string TIME_ICON = "pic/time.img";
    static inline const std::string MILITARY_DEFAULT_ICON = "military/default.img";
    static inline const std::string FRAGMENT_ICON = "military/fragment.img";
    static inline const std::string DAY_LOGIN_TOP = "dayLogin/dayLoginTop.img";
    static inline const std::string DAY_LOGIN_BG = "dayLogin/dayLoginBg.img";
    static inline const std::string MILITARY_GENERALBG_ICON = "military/generalBg.img";
    static inline const std::string CHECKPOINT_WAR_SUCCESS = "checkpoint/warsuccess.img";
    static inline const std::string CHECKPOINT_WAR_FAIL = "checkpoint/warfail.img";
    static inline const std::string GENERAL_REPORT_BTN = "military/report.img";
    static inline const std::string GENERAL_STATIONGENERAL_BTN = "military/stationgeneral.img";
    static inline const std::string HOTSALE_ADS_BOX = "sale/box.img";
    static inline const std::string HOTSALE_ADS_MONEY = "sale/money.img";
    static inline const std::string CAMPAIGN_ADS = "activityInfo/campaign.img";
    static inline const std::string FEE_PICS = "activityInfo/feePic.img";
    static inline const std::string PRICE_INFO = "activityInfo/priceInfo.img";
    static inline const std::string TOTAL_PAY_BG = "activityInfo/totalPayBg.img";
    static inline const std::string TOTAL_PAY_FIF = "activityInfo/totalPayFif.img";
    static inline const std::string TOTAL_PAY_ONE_HAND = "activityInfo/totalPayOneHand.img";
    static inline const std::string TOTAL_PAY_FIV_HAND = "activityInfo/totalPayFivHand.img";
    static inline const std::string TOTAL_PAY_ONE_THOUSAND = "activityInfo/totalPayOneThousand.img";
    static inline const std::string TOTAL_PAY_TWO_THOUSAND = "activityInfo/totalPayTwoThousand.img";
    static inline const std::string SIGN_AWARD = "activityInfo/signAward.img";
};

}  // namespace game
