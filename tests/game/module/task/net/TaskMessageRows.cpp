// The task feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/task/net/Task.h"
#include "game/module/task/net/TaskCom.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        // A task added: the parameters, the id and the task's fields told apart.
        {P::MSG_USER_TASK_ACTION,
         "TaskReceive",
         join(header(4),
              WireBytes().u32(0).u32(2).u32(3).u32(4).u64(5, 6).u32(7).u32(1).u64(9, 10).u16(11).u16(1).u32(
                  13)),
         {},
         [] {
             game::TaskReceiveVo vo;
             vo.nParam2 = 2;
             vo.nParam3 = 3;
             vo.nParam4 = 4;
             vo.i64Param1 = game::UInt64(5, 6);
             vo.nParam5 = 7;
             game::TaskVo& task = vo.taskData.emplace_back();
             task.idTask = game::UInt64(9, 10);
             task.idConfigTask = 11;
             task.nStatus = 1;
             task.nTotalTime = 13;
             return join(header(4), game::FieldsWrite::bytesOf(vo));
         }},
        {P::SYN_COM_TASK,
         "TaskComReceive",
         WireBytes().u16(2).u16(1).u16(4).u16(5),
         {},
         [] {
             game::TaskComReceiveVo vo;
             vo.sNum = 2;
             vo.sEndFlag = 1;
             vo.sConfigID = {4, 5};
             return game::FieldsWrite::bytesOf(vo);
         }},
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
