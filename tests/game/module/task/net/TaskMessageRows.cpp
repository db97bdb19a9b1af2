// The task feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/task/net/Task.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        {P::MSG_USER_TASK_ACTION, "TaskReceive",
         join(header(4), WireBytes().zeros(16).u64(0, 0).u32(0).u32(1).u64(9, 0).u16(1).u16(1).u32(0))},
        {P::SYN_COM_TASK, "TaskComReceive", WireBytes().u16(1).u16(1).u16(4)},
    };
}

std::vector<WriterRow> writers() {
    return {
        // The claim of a task: its id after the four parameters.
        {P::MSG_USER_TASK_ACTION, "TaskSend", typeid(game::TaskSend), make<game::TaskSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.i64Param1 = game::UInt64(9, 1);
         }),
         WireBytes().u16(2).u16(0).zeros(16).u64(9, 1).u32(0).u32(0)},
    };
}

const MessageRows rows("task", readers, writers);

}  // namespace
}  // namespace nettest
