#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/ResourceCollectVo.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5234, the output of the resource buildings.
class ResourceCollectActionType {
public:
    static constexpr uint32_t MSG_RESOURCE_COLLECT_ACTION_SYN_RECOVER_INFO = 1;
    static constexpr uint32_t MSG_RESOURCE_COLLECT_ACTION_COLLECT_BY_ID = 2;
    static constexpr uint32_t MSG_RESOURCE_COLLECT_ACTION_COLLECT_BY_TYPE = 3;
    static constexpr uint32_t MSG_RESOURCE_COLLECT_ACTION_COLLECT_ALL = 4;
    static constexpr uint32_t MSG_RESOURCE_COLLECT_ACTION_ASK_SYN = 5;
};

// Request record of 5234 (`RESOURCE_COLLECT`): a collection by building, by
// building type or of all, or the ask for the output reports.
class ResourceCollectSendVo : public ActionSendVo {
public:
    ResourceCollectSendVo();

    uint32_t nBuildType = 0;
    UInt64 i64BuildID;
    uint32_t nParam = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5234: u16 action, u16 0, i32 building type, U64Pair
// building id, i32 parameter; 20 bytes.
using ResourceCollectSend = FieldsSendOf<ResourceCollectSendVo>;

// Reply record of 5234: what was collected, and the output reports when the
// frame carries them.
class ResourceCollectReceiveVo : public ReceiveVo {
public:
    ResourceCollectReceiveVo();

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nBuildType = 0;
    UInt64 i64BuildID;
    uint32_t nParam = 0;  // the amount collected
    // The frame carried the reports part.
    bool hasReports = false;
    uint32_t sEndFlag = 0;
    uint32_t sCount = 0;
    std::vector<ResourceCollectVo> stMsg;
};

// Reply reader of 5234 (`RESOURCE_COLLECT`). A result other than 0 is only
// traced and ends the reading. The first accepted reply of the process has
// the production bonuses of all resource buildings computed. The body: u32
// building type, U64Pair building id, u32 amount collected; when bytes
// remain, u16 end flag, u16 count and 20-byte reports (building id, last
// collection, last update, stored amount), each handed to the building
// output model. An amount collected is toasted with the icon of the
// building type's resource (taken from a reported building when the reply
// names no type); the end flag 1 closes the report list.
class ResourceCollectReceive : public HeaderReceive {
public:
    static constexpr size_t REPORT_SIZE = 20;

    static ResourceCollectReceiveVo decodeCollect(uint16_t action, uint16_t result, WireReader& in);

    // At logout: the bonuses were reckoned from that account's effects, so the next account's first reply
    // reckons its own.
    static void forgetAccount();

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    // Set by the first accepted reply of an account; the bonuses then follow the player's effects.
    static inline bool _bonusComputed = false;
};

}  // namespace game
