#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/net/core/UInt64.h"
#include "game/net/manager/ReceiveAction.h"

namespace game {

class WireReader;

// The bodies of report mails (5220 to 5225), sent by the server after a
// report mail is opened. None has an action or result head; each begins
// with the report's mail id. The lists of names, troops and effects come
// last, whose entries hold items joined by "&", each a type and a value
// joined by "_".

// A line of an effect or troop list, as the reader shows it.
struct MailEffectRow {
    std::string text;
    bool isUp = false;
    bool mid = false;  // a heading
};

// 5220: gathering at a resource point.
struct MailCollectReceiveVo {
    UInt64 idMail;
    uint32_t nResourceType = 0, nResourceLev = 0;
    uint32_t nMoneyType = 0, nMoneyData = 0;  // resource code and amount gathered

    // The whole body: the push carries no action or result.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idMail", vo.idMail).n("nResourceType", vo.nResourceType).n("nResourceLev", vo.nResourceLev);
        f.n("nMoneyType", vo.nMoneyType).n("nMoneyData", vo.nMoneyData);
    }
};

// 5221: the hero's fight against a monster.
struct MailMonsterReceiveVo {
    UInt64 idMail;
    uint32_t nHeroLookface = 0, nMonsterType = 0, nMonsterLev = 0;
    uint32_t nMaxLife = 0, nLostLife = 0, nLeftLife = 0;
    uint32_t nHitCount = 0, nCritCount = 0, nStreakCount = 0;
    uint32_t nDamageAdd = 0;  // in hundredths
    uint32_t nServerGroup = 0, nPosX = 0, nPosY = 0;
    std::vector<std::string> szData;  // 0 the hero's name, 1 skill effects, 2 hero effects

    // The whole body: the push carries no action or result.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idMail", vo.idMail).n("nHeroLookface", vo.nHeroLookface).n("nMonsterType", vo.nMonsterType);
        f.n("nMonsterLev", vo.nMonsterLev).n("nMaxLife", vo.nMaxLife).n("nLostLife", vo.nLostLife);
        f.n("nLeftLife", vo.nLeftLife).n("nHitCount", vo.nHitCount).n("nCritCount", vo.nCritCount);
        f.n("nStreakCount", vo.nStreakCount)
            .n("nDamageAdd", vo.nDamageAdd)
            .n("nServerGroup", vo.nServerGroup);
        f.n("nPosX", vo.nPosX).n("nPosY", vo.nPosY).strList("szData", vo.szData);
    }

    std::string heroName() const;
    // Null when the entry is empty.
    std::optional<std::vector<MailEffectRow>> skillArr() const;
    std::optional<std::vector<MailEffectRow>> heroArr() const;
};

// 5222: one side of a battle, collected over its parts.
struct MailFightReceiveVo {
    UInt64 idMail{};
    uint32_t nAction = 0;  // which side: 1 or 2
    uint32_t nRank = 0, nVipLev = 0, nTitle = 0;
    uint32_t nWood = 0, nFood = 0, nMine = 0, nStone = 0, nMoney = 0;
    uint32_t nOldServerGroup = 0, nCurServerGroup = 0, nCurPosX = 0, nCurPosY = 0;
    uint32_t nLostPower = 0;
    uint32_t nWarriorType = 0, nWarriorStar = 0, nWarriorLev = 0, nWarriorExp = 0;
    uint32_t nTotalLost = 0;
    uint32_t nTroopTotal = 0, nTroopSave = 0, nTroopLost = 0, nTroopAlive = 0;
    uint32_t nTrapTotal = 0, nTrapSave = 0, nTrapLost = 0, nTrapAlive = 0;
    uint32_t nDefObjType = 0;  // 6 a configured name, 7 a checkpoint, 8 a monster, else a player
    uint32_t nEndFlag = 0;     // 1 on the side's last part
    // 0 name, 1 alliance initials, 2 skill effects, 3 technology effects, 4 to 6 troops.
    std::vector<std::string> szData{};

    // One part's body: the push carries no action or result.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idMail", vo.idMail).n("nAction", vo.nAction).n("nRank", vo.nRank).n("nVipLev", vo.nVipLev);
        f.n("nTitle", vo.nTitle).n("nWood", vo.nWood).n("nFood", vo.nFood).n("nMine", vo.nMine);
        f.n("nStone", vo.nStone).n("nMoney", vo.nMoney).n("nOldServerGroup", vo.nOldServerGroup);
        f.n("nCurServerGroup", vo.nCurServerGroup).n("nCurPosX", vo.nCurPosX).n("nCurPosY", vo.nCurPosY);
        f.n("nLostPower", vo.nLostPower)
            .n("nWarriorType", vo.nWarriorType)
            .n("nWarriorStar", vo.nWarriorStar);
        f.n("nWarriorLev", vo.nWarriorLev).n("nWarriorExp", vo.nWarriorExp).n("nTotalLost", vo.nTotalLost);
        f.n("nTroopTotal", vo.nTroopTotal).n("nTroopSave", vo.nTroopSave).n("nTroopLost", vo.nTroopLost);
        f.n("nTroopAlive", vo.nTroopAlive).n("nTrapTotal", vo.nTrapTotal).n("nTrapSave", vo.nTrapSave);
        f.n("nTrapLost", vo.nTrapLost).n("nTrapAlive", vo.nTrapAlive).n("nDefObjType", vo.nDefObjType);
        f.n("nEndFlag", vo.nEndFlag).strList("szData", vo.szData);
    }

    static constexpr uint32_t NAMED = 6, CHECKPOINT = 7, MONSTER = 8;

    std::vector<MailEffectRow> skillArr() const;
    std::vector<MailEffectRow> techArr() const;
    std::string getFullName() const;
    std::string getGeneralName() const;
    std::string getLookface() const;
    // Each heading (red, with a colon, `mid`) followed by the troops of
    // entries 4, 5 and 6, one row each, centred under it; an empty entry gives the row "no".
    std::vector<MailEffectRow> getArmyArr(const std::string& h1, const std::string& h2,
                                          const std::string& h3) const;
};

// Both sides of a battle, in the order they were completed.
using MailFightSides = std::array<MailFightReceiveVo, 2>;

// 5223: a march that found its target empty or blocked.
struct MailNullReceiveVo {
    UInt64 idMail;
    uint32_t nBlockType = 0, nServerGroup = 0;
    uint32_t nSourcePosX = 0, nSourcePosY = 0, nTargetPosX = 0, nTargetPosY = 0;
    uint32_t nWarriorType = 0, nWarriorStar = 0, nWarriorLev = 0;
    std::vector<std::string> szArmyInfo;  // 0 the troops

    // The whole body: the push carries no action or result.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idMail", vo.idMail).n("nBlockType", vo.nBlockType).n("nServerGroup", vo.nServerGroup);
        f.n("nSourcePosX", vo.nSourcePosX).n("nSourcePosY", vo.nSourcePosY);
        f.n("nTargetPosX", vo.nTargetPosX).n("nTargetPosY", vo.nTargetPosY);
        f.n("nWarriorType", vo.nWarriorType)
            .n("nWarriorStar", vo.nWarriorStar)
            .n("nWarriorLev", vo.nWarriorLev);
        f.strList("szArmyInfo", vo.szArmyInfo);
    }
};

// A troop of a scouting report.
struct MailArmyRow {
    uint32_t armyType = 0;
    std::string value;  // the count
};

// 5224: a scouting report, collected over its parts.
struct MailDetectReceiveVo {
    UInt64 idMail;
    uint32_t nWatchTowerLev = 0, nObjType = 0;
    uint32_t nWarriorType = 0, nWarriorStar = 0, nWarriorLev = 0;
    uint32_t nHadWood = 0, nHadFood = 0, nHadMoney = 0, nHadStone = 0, nHadMine = 0;
    uint32_t nEndFlag = 0;
    std::vector<std::string> szInfo;  // 2 and 3 troops, 4 reinforcements, 6 boosts

    // One part's body: the push carries no action or result.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idMail", vo.idMail).n("nWatchTowerLev", vo.nWatchTowerLev).n("nObjType", vo.nObjType);
        f.n("nWarriorType", vo.nWarriorType)
            .n("nWarriorStar", vo.nWarriorStar)
            .n("nWarriorLev", vo.nWarriorLev);
        f.n("nHadWood", vo.nHadWood).n("nHadFood", vo.nHadFood).n("nHadMoney", vo.nHadMoney);
        f.n("nHadStone", vo.nHadStone).n("nHadMine", vo.nHadMine).n("nEndFlag", vo.nEndFlag);
        f.strList("szInfo", vo.szInfo);
    }

    // Entries 2 and 3; reading it sets `aramyNumb` to their sum.
    std::vector<MailArmyRow> aramy() const;
    // Entry 4, null when empty; reading it sets `helpNumb`.
    std::optional<std::vector<MailArmyRow>> help() const;
    std::optional<std::vector<MailEffectRow>> ups() const;
    mutable uint32_t aramyNumb = 0, helpNumb = 0;
};

// 5225: resources received as help.
struct MailHelpReceiveVo {
    UInt64 idMail;
    uint32_t nFood = 0, nWood = 0, nStone = 0, nMine = 0, nMoney = 0;

    // The whole body: the push carries no action or result.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idMail", vo.idMail).n("nFood", vo.nFood).n("nWood", vo.nWood).n("nStone", vo.nStone);
        f.n("nMine", vo.nMine).n("nMoney", vo.nMoney);
    }
};

// 5220, 5221, 5223 and 5225: the body goes to the mail reader at once.
class MailCollectReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};
class MailMonsterReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};
class MailNullReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};
class MailHelpReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

// 5224: the parts of one report are gathered until the one with the end
// flag; a part of another mail drops the report held and starts afresh.
class MailDetectReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

private:
    std::optional<MailDetectReceiveVo> _held;
};

// 5222: each side is gathered over its parts, and the two sides go to the
// mail reader once both are complete. A part of a side (1 or 2) belongs to
// the mail of the report being gathered; a part of another mail drops what
// was gathered and starts afresh. A part of another side value is dropped.
class MailFightReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

private:
    std::optional<MailFightReceiveVo> _side;
    std::vector<MailFightReceiveVo> _complete;
};

}  // namespace game
