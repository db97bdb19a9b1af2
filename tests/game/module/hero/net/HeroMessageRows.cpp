// The hero feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/data/vo/SkillOperateVo.h"
#include "game/module/hero/net/HeroAct.h"
#include "game/module/hero/net/HeroInfo.h"
#include "game/module/hero/net/SkillInfo.h"
#include "game/module/hero/net/SkillOperate.h"
#include "game/module/hero/net/UserProfile.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

const std::string ACT_NAME = "Aldric";

std::vector<ReaderRow> readers() {
    // A hero up to its name, its values told apart; the owner 0 is the own city while none is known.
    auto hero = [](uint32_t owner) {
        return WireBytes()
            .u64(owner, 0)
            .u16(5)
            .u16(3)
            .u32(2)
            .u32(10)
            .u32(100)
            .u16(1)
            .u16(2)
            .u32(50)
            .u32(120)
            .u32(5)
            .text("Aldric", 32)
            .bytes();
    };
    auto heroVo = [](uint32_t owner) {
        game::HeroInfoReceiveVo vo;
        vo.idOnwer = game::UInt64(owner, 0);
        vo.sLev = 5;
        vo.sState = 3;
        vo.nLookface = 2;
        vo.nCurLevExp = 10;
        vo.nNextLevExp = 100;
        vo.sCommonSkillPoint = 1;
        vo.sMonsterSkillPoint = 2;
        vo.nCurPower = 50;
        vo.nTotalPower = 120;
        vo.nRecoverSpeed = 5;
        vo.szHeroName = "Aldric";
        return game::FieldsWrite::bytesOf(vo);
    };
    const Bytes captor = captorRecord();
    return {
        // The own hero reads on: the time of death, one captor entry.
        {P::HERO_INFO,
         "HeroInfoReceive",
         join(join(hero(0), WireBytes().u32(1767225600).u32(1)), captor),
         {},
         [heroVo] {
             return join(join(heroVo(0), game::FieldsWrite::bytesOf(game::HeroInfoOwnVo{1767225600, 1})),
                         game::FieldsWrite::bytesOf(captorVo()));
         }},
        // Another player's hero ends with its name.
        {P::HERO_INFO, "HeroInfoReceive", hero(9), {}, [heroVo] { return heroVo(9); }},
        {P::HERO_ACT_INFO, "HeroActReceive", join(header(4), WireBytes().u32(3).text("", 32))},
        // The acknowledgement of a question about a player names the player.
        {P::USER_PROFILE, "UserProfileReceive", join(header(3), WireBytes().u64(9, 1))},
        // The flag and the count stand where action and result would.
        {P::SKILL_INFO,
         "SkillInfoReceive",
         WireBytes().u16(0).u16(1).u64(0, 0).u32(400101).u32(2),
         {},
         [] {
             game::SkillInfoReceiveVo list;
             list.count = 1;
             list.skills = {{400101, 2}};
             return game::FieldsWrite::bytesOf(list);
         }},
        {P::SKILL_OPERATE, "SkillOperateReceive", join(header(1), WireBytes().u32(400101).u32(3))},
        // A new hero: its portrait and its name.
        {P::HERO_ACT_INFO,
         "HeroActReceive",
         join(header(3), WireBytes().u32(6).text(ACT_NAME, 32)),
         {},
         [] {
             game::HeroActReceiveVo act;
             act.nData = 6;
             act.szName = ACT_NAME;
             return join(header(3), game::FieldsWrite::bytesOf(act));
         }},
        // Both halves of the player's id told apart.
        {P::USER_PROFILE,
         "UserProfileReceive",
         join(header(1), WireBytes().u64(0x01020304, 0x0a0b0c0d)),
         {},
         [] {
             game::UserProfileReceiveVo asked;
             asked.idTarget = game::UInt64(0x01020304, 0x0a0b0c0d);
             return join(header(1), game::FieldsWrite::bytesOf(asked));
         }},
        // A level-up: the skill, then its level.
        {P::SKILL_OPERATE,
         "SkillOperateReceive",
         join(header(1), WireBytes().u32(3005).u32(4)),
         {},
         [] {
             game::SkillOperateVo done;
             done.sData1 = 3005;
             done.sData2 = 4;
             return join(header(1), game::FieldsWrite::bytesOf(done));
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // The query for the own hero: the zero record of the hero layout.
        {P::HERO_INFO, "HeroInfoSend", typeid(game::HeroInfoSend), make<game::HeroInfoSendVo>(),
         WireBytes().zeros(80)},
        // A new hero: the portrait and the name.
        {P::HERO_ACT_INFO, "HeroActSend", typeid(game::HeroActSend), make<game::HeroActSendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.nData = 4;
             vo.szName = "Aldric";
         }),
         WireBytes().u16(3).u16(0).u32(4).text("Aldric", 32)},
        // A question about another player's hero: the whole 64-bit id.
        {P::USER_PROFILE, "UserProfileSend", typeid(game::UserProfileSend),
         make<game::UserProfileSendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.idTarget = game::UInt64(9, 1);
         }),
         WireBytes().u16(3).u16(0).u64(9, 1)},
        {P::SKILL_INFO, "SkillInfoSend", typeid(game::SkillInfoSend),
         make<game::SkillInfoSendVo>([](auto& vo) { vo.idUser = game::UInt64(77, 0); }),
         WireBytes().u16(0).u16(0).u64(77, 0)},
        {P::SKILL_OPERATE, "SkillOperateSend", typeid(game::SkillOperateSend),
         make<game::SkillOperateSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.sData1 = 400101;
         }),
         WireBytes().u16(1).u16(0).u32(400101).u32(0)},
    };
}

const MessageRows rows("hero", readers, writers);

}  // namespace
}  // namespace nettest
