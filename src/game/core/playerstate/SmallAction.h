#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ReplyHooks.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of the small-action message 5008 (3 has no name).
class SmallActionType {
public:
    static constexpr uint32_t MSG_SMALL_ACTION_QUERY_NEWCARDPRIZE_INFO = 1;
    static constexpr uint32_t MSG_SMALL_ACTION_RUN_LUA_SCRIPT = 2;
    static constexpr uint32_t MSG_SMALL_ACTION_GET_MONTH_CARD = 4;
    // Hero level, experience and unspent skill points.
    static constexpr uint32_t MSG_SMALL_ACTION_UPDATE_HERO_INFO = 5;
    static constexpr uint32_t MSG_SMALL_ACTION_UPDATE_HERO_POWER = 6;
    // Teleport of the city: x, y and the target server group.
    static constexpr uint32_t MSG_SMALL_ACTION_CHANGE_POS = 7;
    static constexpr uint32_t MSG_SMALL_ACTION_ALLIANCE_ID = 8;
    static constexpr uint32_t MSG_SMALL_ACTION_SYN_ALLIANCE_HONOR = 9;
    static constexpr uint32_t MSG_SMALL_ACTION_ALLIANCE_FIRST_JOIN_AWARD_QUERY = 10;
    static constexpr uint32_t MSG_SMALL_ACTION_ALLIANCE_FIRST_JOIN_AWARD_GET = 11;
    // The configuration changed on the server.
    static constexpr uint32_t MSG_SMALL_ACTION_CONST_TABLE_UPDATE = 12;
    // The altar times.
    static constexpr uint32_t MSG_SMALL_ACTION_HERO_KILL_AWARD = 13;
    static constexpr uint32_t MSG_SMALL_ACTION_QUERY_FIRST_NEAR_PASS_POS = 14;
    static constexpr uint32_t MSG_SMALL_ACTION_WARRIOR_HOLD_ON_QUERY = 15;
    static constexpr uint32_t MSG_SMALL_ACTION_WARRIOR_HOLD_ON = 16;
    static constexpr uint32_t MSG_SMALL_ACTION_WARRIOR_HOLD_ON_CANCEL = 17;
    static constexpr uint32_t MSG_SMALL_ACTION_WARRIOR_HOLD_ON_UPDATE = 18;
};

// Request record of 5008 (`SMALL_ACTION`): an action code and a list of
// 32-bit parameters, sent behind their count `nParamNumber`.
class SmallActionSendVo : public ActionSendVo {
public:
    std::vector<uint32_t> nParam;

    SmallActionSendVo();

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using SmallActionSend = FieldsSendOf<SmallActionSendVo>;

// Reply record of 5008 (`SMALL_ACTION`): an action code and its 32-bit parameters.
class SmallActionReceiveVo : public ReceiveVo {
public:
    SmallActionReceiveVo() : ReceiveVo(Protocol::SMALL_ACTION) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nParamNumber = 0;
    std::vector<uint32_t> nParam;

    // The body behind the action and result header: `nParamNumber` and the values.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.list32("nParam", vo.nParam);
    }
};

class PlayerVo;

// Reply 5008 (`SMALL_ACTION`) and the server's pushes of hero, alliance,
// altar, station and configuration changes. A result other than 0 is shown
// as an error and ends the reading; then the values of SmallActionReceiveVo. An action that finds fewer
// values than it reads is refused as a whole, and actions without an effect on the client are read and
// dropped.
class SmallActionReceive : public HeaderReceive {
public:
    static SmallActionReceiveVo decodeAction(uint16_t action, uint16_t result, WireReader& in);
    // The values an action reads, 0 for the actions that take what comes.
    static size_t paramsNeeded(uint32_t action);

    // The features' parts of an action (the free award, the altar, the
    // garrison, the tutorial's way to a checkpoint, the hero's level-up
    // pop-over): they run once the action's values are checked, before the
    // player record takes what the action carries, so that they see the old
    // values.
    ReplyHooks<const SmallActionReceiveVo&> actionHooks;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    void apply(const SmallActionReceiveVo& vo);
    static void heroLevel(PlayerVo& player, const SmallActionReceiveVo& vo);
    static void heroPower(PlayerVo& player, const std::vector<uint32_t>& p);
    static void alliance(PlayerVo& player, const std::vector<uint32_t>& p);
};

}  // namespace game
