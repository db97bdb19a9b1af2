// The marketplace feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/module/marketplace/net/MarketPlace.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

const std::string ANN = "Ann";

std::vector<ReaderRow> readers() {
    return {
        // One member, the whole list; the answer opens with its result.
        {P::ALLIANCE_MARKETPLACE,
         "MarketPlaceReceive",
         WireBytes().u16(0).u16(1).u32(201).u16(2).u16(1).u16(310).u16(220).u32(3).text(ANN, 32),
         {},
         [] {
             game::MarketPlaceReceiveVo frame;
             frame.sCount = 1;
             auto member = std::make_shared<game::MarketPlaceVo>();
             member->idMember = 201;
             member->sIcon = 2;
             member->sRank = 1;
             member->sPosX = 310;
             member->sPosY = 220;
             member->nCurServerGroup = 3;
             member->szName = ANN;
             frame.stInfo.push_back(member);
             return game::FieldsWrite::bytesOf(frame);
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // A zero result and count, nothing else.
        {P::ALLIANCE_MARKETPLACE, "MarketPlaceSend", typeid(game::MarketPlaceSend),
         make<game::MarketPlaceSendVo>(), WireBytes().u16(0).u16(0)},
    };
}

const MessageRows rows("marketplace", readers, writers);

}  // namespace
}  // namespace nettest
