#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/net/core/Protocol.h"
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
    // One building's report as the reply carries it: its times as sent, which
    // the held record (ResourceCollectVo) takes through its setters.
    struct Report {
        UInt64 idBuild;
        uint32_t nLastCollectTime = 0;
        uint32_t nLastUpdateTime = 0;
        uint32_t nRecoverData = 0;

        template <class Fields, class Vo>
        static void fields(Fields& f, Vo& vo) {
            f.i64("idBuild", vo.idBuild)
                .n("nLastCollectTime", vo.nLastCollectTime)
                .n("nLastUpdateTime", vo.nLastUpdateTime)
                .n("nRecoverData", vo.nRecoverData);
        }
    };

    // The reports part; the end flag 1 closes the report list.
    struct Reports {
        uint32_t sEndFlag = 0;
        std::vector<Report> stMsg;

        template <class Fields, class Vo>
        static void fields(Fields& f, Vo& vo) {
            f.s("sEndFlag", vo.sEndFlag).list16("stMsg", vo.stMsg);
        }
    };

    ResourceCollectReceiveVo() : ReceiveVo(Protocol::RESOURCE_COLLECT) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nBuildType = 0;
    UInt64 i64BuildID;
    uint32_t nParam = 0;  // the amount collected
    // Present when bytes remain behind the collection.
    std::optional<Reports> reports;

    // The collection behind the action and result header; `reports` has a table of its own.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nBuildType", vo.nBuildType).i64("i64BuildID", vo.i64BuildID).n("nParam", vo.nParam);
    }
};

// Reply reader of 5234 (`RESOURCE_COLLECT`). A result other than 0 is only
// traced and ends the reading. The first accepted reply of a login has the
// production bonuses of all resource buildings computed. Each report is
// handed to the building output model. An amount collected is toasted with
// the icon of the building type's resource (taken from a reported building
// when the reply names no type); the end flag 1 closes the report list.
class ResourceCollectReceive : public HeaderReceive {
public:
    static ResourceCollectReceiveVo decodeCollect(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
