#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5095 (`HERO_INFO`); its body's own fields come with its feature.
class HeroInfoSendVo : public ActionSendVo {
public:
    HeroInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using HeroInfoSend = FieldsSendOf<HeroInfoSendVo>;

// Reply reader of 5095 (`HERO_INFO`): the action and result header, checked; the
// body is read by its feature.
class HeroInfoReceive : public HeaderReceive {
public:
    HeroInfoReceive();
};

}  // namespace game
