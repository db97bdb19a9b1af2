// The barback feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/barback/net/ArmyInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        {P::ARMY_INFO,
         "ArmyInfoReceive",
         join(header(1), WireBytes().u32(1).u32(1001).u32(20)),
         {},
         [] {
             game::ArmyInfoReceiveVo vo;
             vo.stArmyInfo.emplace_back(1001, 20);
             return join(header(1), game::FieldsWrite::bytesOf(vo));
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // Disbanding 20 troops of type 1001.
        {P::ARMY_INFO, "ArmyInfoSend", typeid(game::ArmyInfoSend), make<game::ArmyInfoSendVo>([](auto& vo) {
             vo.sAction = 5;
             vo.stArmyInfo.emplace_back(1001, 20);
         }),
         WireBytes().u16(5).u16(0).u32(1).u32(1001).u32(20)},
    };
}

const MessageRows rows("barback", readers, writers);

}  // namespace
}  // namespace nettest
