#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5122 (`HERO_ACT_INFO`); its body's own fields come with its feature.
class HeroActSendVo : public ActionSendVo {
public:
    HeroActSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using HeroActSend = FieldsSendOf<HeroActSendVo>;

// Reply reader of 5122 (`HERO_ACT_INFO`): the action and result header, checked; the
// body is read by its feature.
class HeroActReceive : public HeaderReceive {
public:
    HeroActReceive();
};

}  // namespace game
