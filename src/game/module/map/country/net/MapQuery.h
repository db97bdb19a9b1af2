#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5205.
class MapQueryActionType {
public:
    // The view size in cells.
    static constexpr uint32_t MAP_QUERY_ENTER_WORLD_MAP = 1;
    // The kingdom on view.
    static constexpr uint32_t MAP_QUERY_EXIT_WORLD_MAP = 2;
    // The centre cell and the kingdom on view.
    static constexpr uint32_t MAP_QUERY_QUERY_OBJ = 3;
    // The details of one object; answered by 5202, 5204, 5211 or 5212.
    static constexpr uint32_t MAP_QUERY_MAP_DATA = 4;
};

// Request record of 5205 (`MAP_QUERY`): 24 bytes, the fields an action does
// not use 0.
class MapQuerySendVo : public ActionSendVo {
public:
    MapQuerySendVo();

    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nServerGroup = 0;
    UInt64 i64MapDataID;

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using MapQuerySend = FieldsSendOf<MapQuerySendVo>;

// Reply record of 5205: the query's fields, echoed.
struct MapQueryReceiveVo {
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nServerGroup = 0;
    UInt64 i64MapDataID;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nParam1", vo.nParam1).n("nParam2", vo.nParam2).n("nServerGroup", vo.nServerGroup);
        f.i64("i64MapDataID", vo.i64MapDataID);
    }
};

// Reply reader of 5205 (`MAP_QUERY`). A result other than 0 is shown and ends
// the reading; otherwise the echoed record is read, not used, and the cloud
// curtain of the map switch opens. The objects arrive as 5203 pushes.
class MapQueryReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
