#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Request record of 5095 (`HERO_INFO`); its body's own fields come with its feature.
class HeroInfoSendVo : public ActionSendVo {
public:
    HeroInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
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
