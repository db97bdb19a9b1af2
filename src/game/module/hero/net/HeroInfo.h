#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5095 (`HERO_INFO`): the query of the player's own hero,
// whose body is always the zero hero record.
class HeroInfoSendVo : public SendVo {
public:
    HeroInfoSendVo();

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5095: 80 zero bytes in the hero record's layout (U64Pair
// owner, two u16, three u32, two u16, three u32, the 32-byte name, two u32).
using HeroInfoSend = FieldsSendOf<HeroInfoSendVo>;

// Reply record of 5095 (`HERO_INFO`): a hero. Only the fields the hero screen
// reads of another player's hero here; the others come with the hero reader.
class HeroInfoReceiveVo : public ReceiveVo {
public:
    HeroInfoReceiveVo();

    // The city that owns the hero.
    UInt64 idOnwer;
    uint32_t sLev = 0;
    uint32_t nLookface = 0;
    // Experience in the level, and needed for the next.
    uint32_t nCurLevExp = 0;
    uint32_t nNextLevExp = 0;
    std::string szHeroName;
};

// Reply reader of 5095 (`HERO_INFO`): the action and result header, checked; the
// body is read by its feature.
class HeroInfoReceive : public HeaderReceive {
public:
    HeroInfoReceive();
};

}  // namespace game
