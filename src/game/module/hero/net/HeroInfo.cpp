#include "game/module/hero/net/HeroInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

HeroInfoSendVo::HeroInfoSendVo() : SendVo(Protocol::HERO_INFO) {}

void HeroInfoSendVo::fields(SendFields& out) const {
    // The hero record's layout, every field 0.
    out.i64("idOnwer", {}).s("sLev", 0).s("sState", 0).n("nLookface", 0).n("nCurLevExp", 0);
    out.n("nNextLevExp", 0).s("sCommonSkillPoint", 0).s("sMonsterSkillPoint", 0).n("nCurPower", 0);
    out.n("nTotalPower", 0).n("nRecoverSpeed", 0).sz("szHeroName", "", 32).n("nData", 0).n("nCount", 0);
}

HeroInfoReceiveVo::HeroInfoReceiveVo() : ReceiveVo(Protocol::HERO_INFO) {}

HeroInfoReceive::HeroInfoReceive() = default;

}  // namespace game
