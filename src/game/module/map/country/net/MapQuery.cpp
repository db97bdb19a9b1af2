/*
 * Declares the map query's fields for sending and handles its reply, where both the refused and
 * the accepted path end by hiding the load curtain through ReplyView.
 */
#include "game/module/map/country/net/MapQuery.h"

#include "game/customUI/loading/LoadHint.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

MapQuerySendVo::MapQuerySendVo() : ActionSendVo(Protocol::MAP_QUERY) {}

void MapQuerySendVo::fields(SendFields& out) const {
    // The base's fields come first; declaring them after these four would shift the layout that
    // the writer follows.
    ActionSendVo::fields(out);
    out.n("nParam1", nParam1).n("nParam2", nParam2).n("nServerGroup", nServerGroup);
    out.i64("i64MapDataID", i64MapDataID);
}

void MapQueryReceive::body(uint16_t, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::MAP_QUERY, result, true);
        // The curtain closed for this query: left shut, its mask would take every touch for good.
        ReplyView::show("map curtain", [] { LoadHint::hideLoad(); });
        return;
    }
    // The returned record is dropped; the call only moves the reader past the echoed fields.
    FieldsRead::record<MapQueryReceiveVo>(in);
    ReplyView::show("map curtain", [] { LoadHint::hideLoad(); });
}

}  // namespace game
