#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/vo/GeneralsCatchedInfoVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

class WireReader;

// Request record of 5095 (`HERO_INFO`): the query for the player's own hero,
// sent by the start-up batch. It has the reply's layout and always goes out
// as the zero record (80 bytes).
class HeroInfoSendVo : public SendVo {
public:
    HeroInfoSendVo();

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using HeroInfoSend = FieldsSendOf<HeroInfoSendVo>;

// What the own hero's record carries behind the name: the time of death in
// state 3 and the count of captor entries (the one captor record follows when
// exactly one is announced; other counts carry nothing the client reads).
struct HeroInfoOwnVo {
    uint32_t nData = 0;
    uint32_t nCount = 0;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nData", vo.nData).n("nCount", vo.nCount);
    }
};

// Reply record of 5095 (`HERO_INFO`): a hero, the player's own or another
// player's (the answer to the profile query for it).
class HeroInfoReceiveVo : public ReceiveVo {
public:
    HeroInfoReceiveVo() : ReceiveVo(Protocol::HERO_INFO) {}

    // The city that owns the hero.
    UInt64 idOnwer;
    uint32_t sLev = 0;
    uint32_t sState = 0;
    uint32_t nLookface = 0;
    // Experience in the level, and needed for the next.
    uint32_t nCurLevExp = 0;
    uint32_t nNextLevExp = 0;
    uint32_t sCommonSkillPoint = 0;
    uint32_t sMonsterSkillPoint = 0;
    uint32_t nCurPower = 0;
    uint32_t nTotalPower = 0;
    uint32_t nRecoverSpeed = 0;  // power per hour
    std::string szHeroName;
    // The own hero's only.
    HeroInfoOwnVo own;
    std::optional<GeneralsCatchedInfoVo> captor;

    // The record up to the name, as every hero record carries it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idOnwer", vo.idOnwer).s("sLev", vo.sLev).s("sState", vo.sState).n("nLookface", vo.nLookface);
        f.n("nCurLevExp", vo.nCurLevExp).n("nNextLevExp", vo.nNextLevExp);
        f.s("sCommonSkillPoint", vo.sCommonSkillPoint).s("sMonsterSkillPoint", vo.sMonsterSkillPoint);
        f.n("nCurPower", vo.nCurPower).n("nTotalPower", vo.nTotalPower).n("nRecoverSpeed", vo.nRecoverSpeed);
        f.sz("szHeroName", vo.szHeroName, 32);
    }
};

// Reply reader of 5095 (`HERO_INFO`); the message has no action or result.
// The whole record is read first. Another player's hero (its owner is not the
// own city) replaces the other-hero store's record and tells `IOtherHero`;
// the rest of its frame is not read. The own hero: the level-up sound "2009"
// when a known level rises, the player record's hero (an unknown portrait
// becomes 1, the name is the city's), the role report of the first own record
// of a signed-in account, the state class and time of death, the bus event
// "hero_info_message", `IHeroIconChange` and `IHeroLev`, then the captor
// record when exactly one entry came.
class HeroInfoReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

    // The record up to its name, then, for the own hero, the rest.
    static HeroInfoReceiveVo decode(WireReader& in, uint32_t ownCityId);

private:
    static void ownHero(const HeroInfoReceiveVo& vo);
};

}  // namespace game
