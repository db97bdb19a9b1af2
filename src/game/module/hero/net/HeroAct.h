#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5122, the acts of the hero.
class HeroActActionType {
public:
    // Pays the bounty money (`nData`) for the captured hero.
    static constexpr uint32_t MSG_HERO_ACT_ACTION_TYPE_REWARD = 1;
    static constexpr uint32_t MSG_HERO_ACT_ACTION_TYPE_REVIVE = 2;
    // A new hero with the portrait `nData` and the name `szName`.
    static constexpr uint32_t MSG_HERO_ACT_ACTION_TYPE_RECRUIT_NEW = 3;
    // Sets the portrait `nData`.
    static constexpr uint32_t MSG_HERO_ACT_ACTION_TYPE_LOOKFACE_SET = 4;
};

// Request record of 5122 (`HERO_ACT_INFO`): the action, 0, the value of the
// action and the new hero's name (40 bytes).
class HeroActSendVo : public ActionSendVo {
public:
    HeroActSendVo();

    uint32_t nData = 0;
    std::string szName;

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using HeroActSend = FieldsSendOf<HeroActSendVo>;

// Reply record of 5122 (`HERO_ACT_INFO`).
class HeroActReceiveVo : public ReceiveVo {
public:
    HeroActReceiveVo() : ReceiveVo(Protocol::HERO_ACT_INFO) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nData = 0;
    std::string szName;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nData", vo.nData).sz("szName", vo.szName, 32);
    }
};

// Reply reader of 5122 (`HERO_ACT_INFO`). A result other than 0 is shown as
// an error and ends the reading. A revival or a new hero closes every panel;
// a bounty sets the capture record's money; a portrait tells
// `IHeroIconChange` with it, any other act `IHeroAct` with its value.
class HeroActReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
