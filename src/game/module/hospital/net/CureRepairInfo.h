#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/CureRepairInfoVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ListSend.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5091: wounded troops of the hospital, damaged wall units.
class CureRepairActionType {
public:
    static constexpr uint32_t MSG_WOUNDED_ACTION_PUSH_WOUNDED_SOLDIER = 1;
    static constexpr uint32_t MSG_WOUNDED_ACTION_TREAT = 2;
    static constexpr uint32_t MSG_WOUNDED_ACTION_TREAT_IMMEDIATELY = 3;
    static constexpr uint32_t MSG_WOUNDED_ACTION_DISBAND = 4;
    static constexpr uint32_t MSG_WOUNDED_ACTION_REPAIR = 5;
    static constexpr uint32_t MSG_WOUNDED_ACTION_REPAIR_IMMEDIATELY = 6;
    static constexpr uint32_t MSG_WOUNDED_ACTION_DESTROY = 7;
};

// Request record of 5091 (`CURE_REPAIR_INFO`): the list query, healing,
// disbanding the wounded, repairing and destroying damaged wall units.
class CureRepairInfoSendVo : public ActionSendVo {
public:
    static constexpr const char* COUNT_FIELD = "nCount";
    static constexpr const char* LIST_FIELD = "stCureRepairInfo";

    CureRepairInfoSendVo();

    std::vector<CureRepairInfoVo> stCureRepairInfo;

    rt::Value code(const std::any& = {}) override;
    static WireLayout entryLayout();

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5091: u16 action, u16 0, i32 count, then per entry i32
// troop type, i32 number and i32 number in recovery.
using CureRepairInfoSend = ListSendOf<CureRepairInfoSendVo>;

// Reply record of 5091: the entries of one reply, as they now stand.
class CureRepairInfoReceiveVo : public ReceiveVo {
public:
    CureRepairInfoReceiveVo() : ReceiveVo(Protocol::CURE_REPAIR_INFO) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nCount = 0;
    std::vector<std::shared_ptr<CureRepairInfoVo>> stCureRepairInfo;

    // The body behind the action and result header; `nCount` is the list's size.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.listI32("stCureRepairInfo", vo.stCureRepairInfo);
    }
};

// Reply reader of 5091 (`CURE_REPAIR_INFO`). A result other than 0 shows the
// error dialog, then tells `ICureRepairError`; nothing changes. Otherwise the
// list query (1) empties the hospital list and files each entry; the other
// actions (2 to 7) change the held entry of each troop type in place (a type
// not held gets a record of its own), and a disband or destroy (4, 7) that
// leaves none drops the entry. The hospital views (1 to 4) and the wall
// views (1, 5 to 7) hear of it with 0. Then the reply's own entries are
// summed, troops and wall units apart (number plus number in recovery; a
// type without a troop row counts in neither), and a sum that differs from
// the one kept fires "cure_army_complete" or "cure_wall_complete" and is kept.
// An action outside 1 to 7 is read and changes nothing.
class CureRepairInfoReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    static void checkTotals(const CureRepairInfoReceiveVo& vo);
};

}  // namespace game
