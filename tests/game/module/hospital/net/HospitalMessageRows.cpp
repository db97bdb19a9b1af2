// The hospital feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/module/hospital/net/CureRepairInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// The one record is given twice, as raw wire bytes and as a value object written by FieldsWrite,
// so a change to its fields or their order must be made in both. The u32(1) before the three
// fields is the record count.
std::vector<ReaderRow> readers() {
    return {
        {P::CURE_REPAIR_INFO,
         "CureRepairInfoReceive",
         join(header(1), WireBytes().u32(1).u32(1001).u32(10).u32(5)),
         {},
         [] {
             game::CureRepairInfoReceiveVo vo;
             vo.stCureRepairInfo = {std::make_shared<game::CureRepairInfoVo>(1001, 10, 5)};
             return join(header(1), game::FieldsWrite::bytesOf(vo));
         }},
    };
}

// The list goes out as a u32 count and three u32 per record, after sAction and a second u16 that
// these rows leave unset and expect as 0. An empty list still writes its count.
std::vector<WriterRow> writers() {
    return {
        // Healing two hospital rows.
        {P::CURE_REPAIR_INFO, "CureRepairInfoSend", typeid(game::CureRepairInfoSend),
         make<game::CureRepairInfoSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.stCureRepairInfo.emplace_back(1001, 3, 0);
             vo.stCureRepairInfo.emplace_back(1002, 4, 1);
         }),
         WireBytes().u16(2).u16(0).u32(2).u32(1001).u32(3).u32(0).u32(1002).u32(4).u32(1)},
        // The wounded troops: the 8 bytes 01 00 00 00 00 00 00 00.
        {P::CURE_REPAIR_INFO, "CureRepairInfoSend", typeid(game::CureRepairInfoSend),
         make<game::CureRepairInfoSendVo>([](auto& vo) { vo.sAction = 1; }),
         WireBytes().u16(1).u16(0).u32(0)},
    };
}

// Nothing refers to this object by name, so its constructor at start-up is what counts; from a
// static library the linker could leave the whole file out.
const MessageRows rows("hospital", readers, writers);

}  // namespace
}  // namespace nettest
