// The warRoom feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/data/vo/march/WarMassVo.h"
#include "game/module/warRoom/net/WarMass.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        // A list frame of one attack rally: 28 bytes and a 156-byte rally.
        {P::WAR_MASS, "WarMassReceive",
         WireBytes().u16(8).u8(0).u8(1).u32(0).u32(0).u32(1).u32(0).u64(0, 0).u64(77, 0).zeros(148)},
    };
}

std::vector<WriterRow> writers() {
    return {
        // One rally read again: zeros but the action and the rally id; the rallies held are not sent.
        {P::WAR_MASS, "WarMassSend", typeid(game::WarMassSend), make<game::WarMassSendVo>([](auto& vo) {
             vo.sAction = 10;
             vo.idRally = game::UInt64(77, 0);
             vo.stRallyDetail.push_back(std::make_shared<game::WarMassVo>());
         }),
         WireBytes().u16(10).u8(0).u8(0).zeros(16).u64(77, 0)},
    };
}

const MessageRows rows("warRoom", readers, writers);

}  // namespace
}  // namespace nettest
