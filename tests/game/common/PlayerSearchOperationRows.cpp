// The player search's operation (PlayNetLogic) and its frame, run by the
// registry-wide operation test of tests/game/net/manager: a zero result word,
// the kind of search, then the name to the end of the frame, whole.

#include <string>
#include <vector>

#include "game/common/PlayNetLogic.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using game::PlayNetLogic;
using P = game::Protocol;

std::vector<OperationRow> operations() {
    const std::string longName(40, 'n');
    return {
        {"queryUserNameInfo, the friend search by default", [] { PlayNetLogic::queryUserNameInfo("Odile"); },
         P::PLAYER_SEARCH, WireBytes().u16(0).u16(0).raw("Odile")},
        {"queryUserNameInfo, the mail form's range", [] { PlayNetLogic::queryUserNameInfo("Odile", 1); },
         P::PLAYER_SEARCH, WireBytes().u16(0).u16(1).raw("Odile")},
        {"queryUserNameInfo, a name wider than the answer's field",
         [longName] { PlayNetLogic::queryUserNameInfo(longName, 2); }, P::PLAYER_SEARCH,
         WireBytes().u16(0).u16(2).raw(longName)},
        {"queryUserNameInfo, an empty name", [] { PlayNetLogic::queryUserNameInfo(""); }, P::PLAYER_SEARCH,
         WireBytes().u16(0).u16(0)},
    };
}

const MessageRows rows("city", nullptr, nullptr, operations);

}  // namespace
}  // namespace nettest
