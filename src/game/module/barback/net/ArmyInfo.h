#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/ArmyInfoVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ListSend.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5086, the troops.
class ArmyInfoActionType {
public:
    static constexpr uint32_t MSG_ARMY_INFO_ACTION_PUSH_AMRY_INFO = 1;
    static constexpr uint32_t MSG_ARMY_INFO_ACTION_TRAINING = 2;
    static constexpr uint32_t MSG_ARMY_INFO_ACTION_TRAINING_IMMEDIATELY = 3;
    static constexpr uint32_t MSG_ARMY_INFO_ACTION_SYN_ARMY_NUMBER = 4;
    static constexpr uint32_t MSG_ARMY_INFO_ACTION_DISBAND = 5;
};

// Request record of 5086 (`ARMY_INFO`): training, training at once or
// disbanding troops, one entry per troop type.
class ArmyInfoSendVo : public ActionSendVo {
public:
    static constexpr const char* COUNT_FIELD = "nCount";
    static constexpr const char* LIST_FIELD = "stArmyInfo";

    ArmyInfoSendVo();

    std::vector<ArmyInfoVo> stArmyInfo;

    // The head, `nCount` the number of entries, and the entries.
    rt::Value code(const std::any& = {}) override;
    static WireLayout entryLayout();

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5086: u16 action, u16 0, i32 count, then per entry i32
// troop type and i32 number.
using ArmyInfoSend = ListSendOf<ArmyInfoSendVo>;

// Reply record of 5086: the troop counts of one reply.
class ArmyInfoReceiveVo : public ReceiveVo {
public:
    // One troop entry; the entry is the troop store's record too, so its table stands beside the message.
    struct EntryFields {
        template <class Fields, class Entry>
        void operator()(Fields& f, Entry& entry) const {
            f.n("idArmy", entry.idArmy).n("nNum", entry.nNum);
        }
    };

    ArmyInfoReceiveVo() : ReceiveVo(Protocol::ARMY_INFO) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nCount = 0;
    std::vector<ArmyInfoVo> stArmyInfo;

    // The body behind the action and result header: the i32 `nCount` and the entries.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.listI32("stArmyInfo", vo.stArmyInfo, EntryFields{});
    }
};

// Reply reader of 5086 (`ARMY_INFO`), read alike for every action. A result
// other than 0 is shown in the error dialog and nothing is read. Otherwise
// the entries of ArmyInfoReceiveVo (troop type, number), each handed to the
// troop store, which tells the barracks and the walls per entry.
class ArmyInfoReceive : public HeaderReceive {
public:
    static ArmyInfoReceiveVo decodeArmy(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
