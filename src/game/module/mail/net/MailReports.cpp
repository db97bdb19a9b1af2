#include "game/module/mail/net/MailReports.h"

#include <any>
#include <utility>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/mail/interfaces/IReadMail.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

void toReader(std::any body) {
    InterFaceManager::getInstance().update(
        &IReadMail::update, static_cast<const MailReadWriteReceiveVo*>(nullptr), std::move(body));
}

void append(std::vector<std::string>& held, const std::vector<std::string>& part) {
    held.insert(held.end(), part.begin(), part.end());
}

MailDetectReceiveVo readDetect(WireReader& in) {
    MailDetectReceiveVo vo;
    vo.idMail = in.u64Pair();
    for (uint32_t* field :
         {&vo.nWatchTowerLev, &vo.nObjType, &vo.nWarriorType, &vo.nWarriorStar, &vo.nWarriorLev, &vo.nHadWood,
          &vo.nHadFood, &vo.nHadMoney, &vo.nHadStone, &vo.nHadMine, &vo.nEndFlag})
        *field = in.u32();
    vo.szInfo = in.strList();
    return vo;
}

MailFightReceiveVo readFight(WireReader& in) {
    MailFightReceiveVo vo;
    vo.idMail = in.u64Pair();
    for (uint32_t* field :
         {&vo.nAction,         &vo.nRank,       &vo.nVipLev,     &vo.nTitle,     &vo.nWood,
          &vo.nFood,           &vo.nMine,       &vo.nStone,      &vo.nMoney,     &vo.nOldServerGroup,
          &vo.nCurServerGroup, &vo.nCurPosX,    &vo.nCurPosY,    &vo.nLostPower, &vo.nWarriorType,
          &vo.nWarriorStar,    &vo.nWarriorLev, &vo.nWarriorExp, &vo.nTotalLost, &vo.nTroopTotal,
          &vo.nTroopSave,      &vo.nTroopLost,  &vo.nTroopAlive, &vo.nTrapTotal, &vo.nTrapSave,
          &vo.nTrapLost,       &vo.nTrapAlive,  &vo.nDefObjType, &vo.nEndFlag})
        *field = in.u32();
    vo.szData = in.strList();
    return vo;
}

}  // namespace

void MailCollectReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    toReader(FieldsRead::record<MailCollectReceiveVo>(in));
}

void MailMonsterReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    MailMonsterReceiveVo vo;
    vo.idMail = in.u64Pair();
    for (uint32_t* field : {&vo.nHeroLookface, &vo.nMonsterType, &vo.nMonsterLev, &vo.nMaxLife, &vo.nLostLife,
                            &vo.nLeftLife, &vo.nHitCount, &vo.nCritCount, &vo.nStreakCount, &vo.nDamageAdd,
                            &vo.nServerGroup, &vo.nPosX, &vo.nPosY})
        *field = in.u32();
    vo.szData = in.strList();
    toReader(vo);
}

void MailNullReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    MailNullReceiveVo vo;
    vo.idMail = in.u64Pair();
    for (uint32_t* field :
         {&vo.nBlockType, &vo.nServerGroup, &vo.nSourcePosX, &vo.nSourcePosY, &vo.nTargetPosX,
          &vo.nTargetPosY, &vo.nWarriorType, &vo.nWarriorStar, &vo.nWarriorLev})
        *field = in.u32();
    vo.szArmyInfo = in.strList();
    toReader(vo);
}

void MailHelpReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    toReader(FieldsRead::record<MailHelpReceiveVo>(in));
}

void MailDetectReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    MailDetectReceiveVo part = readDetect(in);
    if (_held && _held->idMail != part.idMail) {
        rt::traceWarnf("scouting report {} dropped unfinished: a part of {} came", _held->idMail.toString(),
                       part.idMail.toString());
        _held.reset();
    }
    if (_held) {
        // The numbers are this part's; the lists grow.
        std::vector<std::string> entries = std::move(_held->szInfo);
        append(entries, part.szInfo);
        part.szInfo = std::move(entries);
    }
    _held = std::move(part);
    if (_held->nEndFlag != 1) return;
    MailDetectReceiveVo done = std::move(*_held);
    _held.reset();
    toReader(done);
}

void MailFightReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    MailFightReceiveVo part = readFight(in);
    if (part.nAction != 1 && part.nAction != 2) {
        rt::traceWarnf("battle report part of side {} dropped", part.nAction);
        return;
    }
    const UInt64 gathering =
        _side ? _side->idMail : (_complete.empty() ? part.idMail : _complete.front().idMail);
    if (gathering != part.idMail) {
        rt::traceWarnf("battle report {} dropped unfinished: a part of {} came", gathering.toString(),
                       part.idMail.toString());
        _side.reset();
        _complete.clear();
    }
    // A side keeps the numbers of its first part; the lists grow.
    const bool last = part.nEndFlag == 1;
    if (_side)
        append(_side->szData, part.szData);
    else
        _side = std::move(part);
    if (!last) return;
    _complete.push_back(std::move(*_side));
    _side.reset();
    if (_complete.size() < 2) return;
    MailFightSides sides{std::move(_complete[0]), std::move(_complete[1])};
    _complete.clear();
    toReader(sides);
}

}  // namespace game
