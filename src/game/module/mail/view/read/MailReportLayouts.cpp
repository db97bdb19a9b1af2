/*
 * Turns each kind of mail or report into a list of blocks, from top to bottom, each pairing a view
 * model with the data it is to show. The public methods choose the blocks and build their texts,
 * while the helpers above them format amounts, names and coordinates. Most texts are markup, so
 * names that come from players are escaped before tags are put around them. The layouts only read
 * their input; fight works on its own copy because it adjusts some numbers.
 */
#include "game/module/mail/view/read/MailReportLayouts.h"

#include <algorithm>
#include <charconv>

#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/MoneyType.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/CityDataFull.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/mail/data/MailListInfoVo.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/module/mail/view/MailTexts.h"
#include "game/module/mail/view/read/model/ListMailModels.h"
#include "game/module/mail/view/read/model/PlayerMailModels.h"
#include "game/module/mail/view/read/model/TextMailModels.h"
#include "game/module/mail/view/read/model/VersusMailModels.h"
#include "game/utils/NumbUtils.h"
#include "runtime/text/TextMarkup.h"

namespace game {

namespace {

constexpr const char* PICTURE = "pic/mail.img";
constexpr const char* RED = "<font color='#ff0000'>";
constexpr const char* GREEN = "<font color='#00ff00'>";
constexpr const char* END = "</font>";
constexpr uint32_t MONSTER_ID_SCALE = 100;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

std::string escaped(const std::string& text) {
    return rt::TextMarkup::escape(text);
}

// Creates the model and returns it beside its data without filling it in. The extra arguments go
// to the model's constructor after the width and size.
template <typename Model, typename... Args>
MailBlock block(MailBlockData data, double width, Args... args) {
    return {engine::ViewBaseSkin::create<Model>(width, MailModel::MID, args...), std::move(data)};
}

MailBlock picture(const std::string& line, double width) {
    MailBlockData data;
    data.word = line;
    data.url = PICTURE;
    return block<PicMailModel>(std::move(data), width);
}

MailBlockData titled(const std::string& left, const std::string& right) {
    MailBlockData data;
    data.titleLeft = left;
    data.titleRight = right;
    return data;
}

// The amounts that are not 0, in the reports' order: coins, stone, wood, food, mine.
MailRows resources(uint32_t coins, uint32_t stone, uint32_t wood, uint32_t food, uint32_t mine) {
    MailRows rows;
    const std::pair<uint32_t, uint32_t> all[] = {{MoneyType::USER_MONEY_TYPE_COINS, coins},
                                                 {MoneyType::USER_MONEY_TYPE_STONE, stone},
                                                 {MoneyType::USER_MONEY_TYPE_WOOD, wood},
                                                 {MoneyType::USER_MONEY_TYPE_FOOD, food},
                                                 {MoneyType::USER_MONEY_TYPE_MINE, mine}};
    for (const auto& [type, amount] : all)
        if (amount != 0) rows.emplace_back(MailResourceRow{type, int64_t(amount)});
    return rows;
}

// A type without a config row gives the word for "no" instead of an empty name.
std::string generalName(uint32_t type) {
    if (auto row = GeneralCfgLogic::getGeneralInfoByType(type)) return TypeTexts::dbName(row->name);
    return word("no");
}

// The marker "#*#" counts as empty too, so it is not read as a list of troops.
bool isEmptyText(const std::string& text) {
    return text.empty() || text == "#*#";
}

// Reads the leading digits: "12x" gives 12. Empty text, text without leading digits and values too
// large for 32 bits all leave 0.
uint32_t number(const std::string& text) {
    uint32_t out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

// Takes amounts as text, reads them as numbers and writes them again at the given precision, so
// the caller decides how much the player learns.
MailRows fuzzyTroops(const std::vector<MailArmyRow>& troops, int precision) {
    MailRows rows;
    for (const auto& troop : troops)
        rows.emplace_back(
            MailArmyRow{troop.armyType, NumbUtils::getNumbWords(number(troop.value), precision)});
    return rows;
}

MailRows effects(const std::vector<MailEffectRow>& list) {
    return MailRows(list.begin(), list.end());
}

// Type and level are packed into one key: type 3 at level 7 is row 307. The scale keeps types
// apart only for levels below 100. Gives null when the static data is not loaded or has no such
// row.
std::shared_ptr<const MonstorCfgVo> monsterRow(uint32_t type, uint32_t level) {
    auto data = MyStaticData::current();
    return data ? data->monster.get(type * MONSTER_ID_SCALE + level) : nullptr;
}

// Builds the lines under one side's name: general, position and lost power. The experience gained
// shows only for an attacker against a monster, and the lost power is left out for the monster
// itself.
std::string sideContents(const MailFightReceiveVo& side, bool againstMonster, bool attacker) {
    std::string text = "\n" + escaped(side.getGeneralName());
    if (againstMonster && attacker)
        text += std::string(RED) + "(+" + std::to_string(side.nWarriorExp) + "Exp)" + END;
    text += "\n" + MailReportLayouts::coordinate(side.nCurServerGroup, side.nCurPosX, side.nCurPosY);
    if (attacker || !againstMonster) text += "\n" + word("mail.mail40") + std::to_string(side.nLostPower);
    return text;
}

}  // namespace

std::string MailReportLayouts::coordinate(uint32_t group, uint32_t x, uint32_t y) {
    return word("Z_KXY") + ":" + std::to_string(group) + " :" + std::to_string(x) + " :" + std::to_string(y);
}

// Gives two decimals without floating point. For 2 of 3 it computes (40000 + 3) / 6 = 6667, which
// becomes "66.67". Cents below 10 get a leading zero, so 1 of 2000 is "0.05". The 64-bit product
// cannot overflow for 32-bit input, and a maximum of 0 avoids the division.
std::string MailReportLayouts::percent(uint32_t lost, uint32_t max) {
    if (max == 0) return "0.00";
    // Rounded half up on the exact quotient.
    const uint64_t hundredthsOf = (uint64_t(lost) * 20000 + max) / (2 * uint64_t(max));
    const std::string cents = std::to_string(hundredthsOf % 100);
    return std::to_string(hundredthsOf / 100) + "." + (cents.size() < 2 ? "0" : "") + cents;
}

// Writes a value in hundredths without trailing zeros: 1200 is "12", 1250 is "12.5" and 1205 is
// "12.05".
std::string MailReportLayouts::hundredths(uint32_t value) {
    std::string text = std::to_string(value / 100);
    const uint32_t rest = value % 100;
    if (rest == 0) return text;
    std::string digits = (rest < 10 ? "0" : "") + std::to_string(rest);
    while (digits.back() == '0') digits.pop_back();
    return text + "." + digits;
}

// Maps a watchtower level to the precision for NumbUtils::getNumbWords. With thresholds 10 and 6,
// level 10 gives 4, level 7 gives 2 and level 3 gives 1. exactFrom is tested first, so it must be
// the higher threshold.
int MailReportLayouts::precision(uint32_t level, uint32_t exactFrom, uint32_t rangeFrom) {
    return level >= exactFrom ? 4 : level >= rangeFrom ? 2 : 1;
}

std::vector<MailBlock> MailReportLayouts::mail(const MailReadWriteReceiveVo& vo, const MailListInfoVo& entry,
                                               double width) {
    MailBlockData data;
    data.name = vo.receiver();
    data.title = vo.title();
    data.content = vo.content();
    // The portrait comes from the list entry, while the texts come from the mail that was read.
    data.lookFace = entry.sLookFace;
    std::vector<MailBlock> out;
    out.push_back(block<PlayerMailModel>(std::move(data), width));
    return out;
}

std::vector<MailBlock> MailReportLayouts::collect(const MailCollectReceiveVo& vo, double width) {
    std::vector<MailBlock> out;
    out.push_back(picture(word("mail.mail27"), width));
    MailBlockData list = titled(word("mail.mail28"), word("mail.mail26"));
    list.data = MailRows{MailResourceRow{vo.nMoneyType, int64_t(vo.nMoneyData)}};
    out.push_back(block<TitleMutTxtMailModel>(std::move(list), width));
    return out;
}

std::vector<MailBlock> MailReportLayouts::help(const MailHelpReceiveVo& vo, double width) {
    std::vector<MailBlock> out;
    MailBlockData text;
    text.content = word("mail.mail44");
    out.push_back(block<TextMailModel>(std::move(text), width, true));
    MailBlockData list = titled(word("mail.mail28"), word("mail.mail26"));
    list.data = resources(vo.nMoney, vo.nStone, vo.nWood, vo.nFood, vo.nMine);
    out.push_back(block<TitleMutTxtMailModel>(std::move(list), width));
    return out;
}

// Shows more the higher the watchtower level L in the report. At level 7 it lists all five
// resources, the troops and their total at precision 2, the helpers' total at precision 2 but
// their single troops at 1, and the general without a level. The boosts wait for level 10.
std::vector<MailBlock> MailReportLayouts::detect(const MailDetectReceiveVo& vo, double width) {
    const uint32_t L = vo.nWatchTowerLev;
    std::vector<MailBlock> out;
    out.push_back(picture(word("mail.mail29"), width));
    MailBlockData text;
    text.content = word("mail.mail30");
    out.push_back(block<TextMailModel>(std::move(text), width, true));

    MailBlockData had = titled(word("mail.mail31"), word("mail.mail26"));
    MailRows rows;
    // Unlike resources, this keeps amounts of 0, so the player sees that a store is empty. At
    // level 0 the block stays without rows.
    if (L >= 1)
        for (const auto& [type, amount] : {std::pair{MoneyType::USER_MONEY_TYPE_FOOD, vo.nHadFood},
                                           std::pair{MoneyType::USER_MONEY_TYPE_STONE, vo.nHadStone},
                                           std::pair{MoneyType::USER_MONEY_TYPE_WOOD, vo.nHadWood},
                                           std::pair{MoneyType::USER_MONEY_TYPE_MINE, vo.nHadMine}})
            rows.emplace_back(MailResourceRow{type, int64_t(amount)});
    if (L >= 2) rows.emplace_back(MailResourceRow{MoneyType::USER_MONEY_TYPE_COINS, int64_t(vo.nHadMoney)});
    had.data = std::move(rows);
    out.push_back(block<TitleMutTxtMailModel>(std::move(had), width));

    const auto troops = vo.aramy();
    MailBlockData army =
        titled(word("mail.mail32"), NumbUtils::getNumbWords(vo.aramyNumb, precision(L, 10, 6)));
    // Hidden at level 1, fuzzy from level 2 (a report of level 0 shows the troops as sent).
    if (L != 1) army.data = L >= 2 ? fuzzyTroops(troops, precision(L, 9, 6)) : fuzzyTroops(troops, 4);
    out.push_back(block<ArmyMailModel>(std::move(army), width));

    const auto helpers = vo.help();
    // Level 3 gives only the helpers' total; their troops follow from level 4, and only if the
    // report carries them. Without helpers there is no block at all.
    if (L >= 3 && vo.helpNumb != 0) {
        MailBlockData help =
            titled(word("mail.mail33"), NumbUtils::getNumbWords(vo.helpNumb, precision(L, 9, 7)));
        if (L >= 4 && helpers) help.data = fuzzyTroops(*helpers, precision(L, 10, 8));
        out.push_back(block<ArmyMailModel>(std::move(help), width));
    }
    if (L >= 5) {
        std::string general = generalName(vo.nWarriorType);
        if (L >= 9) general += ":Lv" + std::to_string(vo.nWarriorLev);
        out.push_back(block<TitleMutTxtMailModel>(titled(word("mail.mail34"), general), width));
    }
    const auto ups = vo.ups();
    // Needs both the level and a list in the report.
    if (L >= 10 && ups) {
        MailBlockData boosts;
        boosts.title = word("mail.mail36");
        boosts.data = effects(*ups);
        out.push_back(block<SkillMailModel>(std::move(boosts), width, true));
    }
    return out;
}

// Builds a battle report from the attacker, entry 0, and the defender, entry 1. The block order is
// fixed, and only the button at the end depends on who fought.
std::vector<MailBlock> MailReportLayouts::fight(const MailFightSides& given, double width,
                                                const DetailOpener& opener) {
    // The detail block and the button use the sides after this call returns, so they share one
    // heap copy. A and D refer into it, so changes made below reach both, and the caller's data
    // stays as it was.
    auto sides = std::make_shared<MailFightSides>(given);
    MailFightReceiveVo& A = (*sides)[0];
    MailFightReceiveVo& D = (*sides)[1];
    const bool againstMonster = D.nDefObjType == MailFightReceiveVo::MONSTER;
    std::vector<MailBlock> out;
    out.push_back(picture(word("mail.mail37"), width));

    // True when the first text of the attacker's data is the player's own city name; without
    // loaded city data, or with no texts, it is false. It only picks the title over the loot.
    const bool own =
        CityData::cityDataFull && A.szData.size() > 0 && A.szData[0] == CityData::cityDataFull->cityName;
    MailBlockData loot = titled(word(own ? "mail.mail38" : "mail.mail39"), word("mail.mail26"));
    loot.data = resources(A.nMoney, A.nStone, A.nWood, A.nFood, A.nMine);
    out.push_back(block<TitleMutTxtMailModel>(std::move(loot), width));

    MailBlockData versus;
    versus.titleL = A.getFullName();
    versus.urlL = A.getLookface();
    versus.contentsL = sideContents(A, againstMonster, true);
    versus.titleR = D.getFullName();
    versus.urlR = D.getLookface();
    versus.contentsR = sideContents(D, againstMonster, false);
    out.push_back(block<FightVSMailModel>(std::move(versus), width));

    // A monster's losses are derived from two general fields: nWarriorStar is the total, and the
    // loss is capped by it. With a star of 500 and a lev of 620 the loss is 500. This must run
    // before the totals below read nTotalLost.
    if (againstMonster) {
        const uint32_t lost = std::min(D.nWarriorStar, D.nWarriorLev);
        D.nTotalLost = lost;
        D.nTrapTotal = D.nWarriorStar;
        D.nTrapLost = lost;
    }
    MailBlockData totals;
    totals.titleL = totals.titleR = word("mail.mail41");
    totals.contentsL = std::to_string(A.nTotalLost);
    totals.contentsR = std::to_string(D.nTotalLost);
    out.push_back(block<FightVSTextMailModel>(std::move(totals), width));

    MailBlockData detail;
    detail.titleL = word("mail.mail42");
    detail.titleR = word("mail.mail43");
    detail.sides = sides;
    out.push_back(block<FightVSTextMailModel2>(std::move(detail), width));

    // Only battles without a monster on either side get the button. If no opener was given, the
    // block is still added but its call stays empty.
    if (A.nDefObjType != MailFightReceiveVo::MONSTER && !againstMonster) {
        MailBlockData button;
        const UInt64 mailId = A.idMail;
        // Captures the shared sides rather than the local references, so the press still finds
        // them after this method has ended.
        if (opener) button.call = [opener, mailId, sides] { opener(mailId, sides); };
        out.push_back(block<ButtonMailModel>(std::move(button), width));
    }
    return out;
}

std::vector<MailBlock> MailReportLayouts::monster(const MailMonsterReceiveVo& vo, double width) {
    std::vector<MailBlock> out;
    out.push_back(picture(
        "<u>" + coordinate(vo.nServerGroup, vo.nPosX, vo.nPosY) + "</u>" + word("mail.mail45"), width));
    MailBlockData versus;
    versus.titleL = vo.heroName();
    versus.urlL = HeroLogic::getHeroUrl(vo.nHeroLookface);
    versus.contentsL = word("mail.mail46") + std::to_string(vo.nHitCount) + word("mail.mail47") + "\n" +
                       std::to_string(vo.nCritCount) + word("mail.mail48");
    // Without a config row the right half stays unfilled and R is not set, but the block is still
    // added for the hero's half.
    if (auto row = monsterRow(vo.nMonsterType, vo.nMonsterLev)) {
        versus.R = true;
        versus.titleR = TypeTexts::dbName(row->name);
        versus.urlR = row->catalog + "/" + std::to_string(row->icon) + ".img";
        // With 250 lost of 1000 and 750 left this reads "25.00%" above "750/1000".
        versus.contentsR = percent(vo.nLostLife, vo.nMaxLife) + "%\n" + std::to_string(vo.nLeftLife) + "/" +
                           std::to_string(vo.nMaxLife);
    }
    out.push_back(block<MonsterVSMailModel>(std::move(versus), width));

    MailBlockData streak;
    streak.warning = true;
    streak.title = word("mail.mail49");
    // The damage bonus comes in hundredths, so 1250 appears as "+12.5".
    streak.contents = word("mail.mail50") + std::to_string(vo.nStreakCount) + word("mail.mail51") + GREEN +
                      "+" + hundredths(vo.nDamageAdd) + word("mail.mail52") + END;
    out.push_back(block<TitleTxtMailModel>(std::move(streak), width, false));
    // Both lists share one layout. A list the report does not carry is skipped without leaving a
    // title behind.
    for (const auto& [list, key] :
         {std::pair{vo.skillArr(), "mail.mail53"}, std::pair{vo.heroArr(), "mail.mail54"}}) {
        if (!list) continue;
        MailBlockData skills;
        skills.title = word(key);
        skills.data = effects(*list);
        out.push_back(block<SkillMailModel>(std::move(skills), width, true));
    }
    return out;
}

std::vector<MailBlock> MailReportLayouts::empty(const MailNullReceiveVo& vo, double width) {
    std::vector<MailBlock> out;
    out.push_back(picture(word("mail.mail55"), width));
    // The city name goes into markup, so it is escaped; without loaded city data it stays empty
    // and only the coordinates show.
    const std::string city = CityData::cityDataFull ? escaped(CityData::cityDataFull->cityName) : "";
    MailBlockData route;
    route.title = word("mail.mail56");
    route.contents = word("mail.mail57") + city + "(" +
                     coordinate(vo.nServerGroup, vo.nSourcePosX, vo.nSourcePosY) + ")" + word("mail.mail58") +
                     "(" + coordinate(vo.nServerGroup, vo.nTargetPosX, vo.nTargetPosY) + ")";
    out.push_back(block<TitleTxtMailModel>(std::move(route), width, false));
    MailBlockData general;
    general.title = word("mail.mail59");
    general.contents =
        escaped(generalName(vo.nWarriorType)) + word("mail.mail60") + std::to_string(vo.nWarriorLev);
    out.push_back(block<TitleTxtMailModel>(std::move(general), width, false));

    MailBlockData army = titled(word("mail.mail61"), word("mail.mail26"));
    MailRows rows;
    const std::string troops = vo.szArmyInfo.empty() ? "" : vo.szArmyInfo[0];
    if (!isEmptyText(troops)) {
        // Splits text such as "3_120&5_40" at each '&', then at the first '_': the rows become
        // type 3 with "120" and type 5 with "40". A piece without '_' is skipped.
        size_t at = 0;
        while (at <= troops.size()) {
            // After the last '&' find returns npos, and min turns it into the text's end. at then
            // becomes size + 1 and the loop stops; a trailing '&' only yields one empty piece.
            const size_t end = std::min(troops.find('&', at), troops.size());
            const std::string piece = troops.substr(at, end - at);
            const size_t mark = piece.find('_');
            if (!piece.empty() && mark != std::string::npos)
                rows.emplace_back(MailArmyRow{number(piece.substr(0, mark)), piece.substr(mark + 1)});
            at = end + 1;
        }
    }
    army.data = std::move(rows);
    out.push_back(block<ArmyMailModel>(std::move(army), width));
    return out;
}

// Returns a single block rather than a list, for the caller to place.
MailBlock MailReportLayouts::items(const std::vector<ItemVo>& items, double width) {
    MailBlockData data = titled(word("mail.mail25"), word("mail.mail26"));
    data.data = MailRows(items.begin(), items.end());
    return block<ItemMailModel>(std::move(data), width);
}

}  // namespace game
