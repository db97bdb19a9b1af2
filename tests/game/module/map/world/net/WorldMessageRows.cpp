// The map/world feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <string>
#include <typeinfo>
#include <vector>

#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/map/world/net/ServerList.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// Lists, for two messages of the map/world feature, the exact bytes on the wire beside code that
// builds the same message as an object. A reader row pairs sample bytes with a function that fills
// the object and encodes it again; a writer row pairs a filled send object with the bytes it must
// produce. These strings are used on both sides of a row, so the two cannot drift apart.
const std::string KING = "King", ALLIANCE = "Wolves", INITIALS = "WLF", ADDRESS = "10.0.0.1";

std::vector<ReaderRow> readers() {
    return {
        {P::MUT_SERVER_LIST,
         "ServerListReceive",
         join(WireBytes().u16(1).u16(0xFFFE).u32(3).u32(4).u32(5).u32(6).u32(1).u32(1),
              WireBytes()
                  .u32(7)
                  .u32(8)
                  .u32(9)
                  .text(KING, 32)
                  .text(ALLIANCE, 32)
                  .text(INITIALS, 8)
                  .text(ADDRESS, 16)
                  .u32(9000)
                  .u64(10, 2)),
         {},
         [] {
             game::ServerListReceiveVo page;
             page.sAction = 1;
             // The result is 16 bits on the wire and signed: 0xFFFE, or -2, widens to 0xFFFFFFFE.
             page.sResult = 0xFFFFFFFE;
             page.nState = 3;
             page.nLeftTime = 4;
             page.nParam1 = 5;
             page.nParam2 = 6;
             page.nEndFlag = 1;
             page.nNum = 1;
             game::ServerListVo kingdom;
             kingdom.nServerGroup = 7;
             kingdom.nCreateTime = 8;
             kingdom.nState = 9;
             kingdom.szKingName = KING;
             kingdom.szAlliance = ALLIANCE;
             kingdom.szInitials = INITIALS;
             kingdom.szLoginIP = ADDRESS;
             kingdom.nLoginPort = 9000;
             // The low word comes first, both here and in the bytes.
             kingdom.i64Param = game::UInt64(10, 2);
             page.stList.push_back(kingdom);
             return game::FieldsWrite::bytesOf(page);
         }},
        {P::SERVER_GROUP_SCORE,
         "ServerGroupScoreReceive",
         WireBytes().u16(1).u16(2).u32(5).u32(6).u32(7).u16(1).u16(0).u32(3).u32(900),
         {},
         [] {
             game::ServerGroupScoreReceiveVo frame;
             frame.sAction = 1;
             frame.sResult = 2;
             frame.nMyScore = 5;
             frame.nParam1 = 6;
             frame.nParam2 = 7;
             // On the wire the 16-bit count is followed by two zero bytes that belong to no field
             // set here.
             frame.sCount = 1;
             frame.stMsg = {{.nServerGroup = 3, .nScore = 900}};
             return game::FieldsWrite::bytesOf(frame);
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        actionRow<game::ServerListSendVo, game::ServerListSend>(P::MUT_SERVER_LIST, "ServerListSend"),
        {P::SERVER_GROUP_SCORE, "ServerGroupScoreSend", typeid(game::ServerGroupScoreSend),
         make<game::ServerGroupScoreSendVo>([](auto& vo) {
             vo.sAction = 1;
             // The added entry leaves no trace in the expected bytes: the count is 0 and no row
             // follows it.
             vo.stMsg.push_back({3, 400});
         }),
         WireBytes().u16(1).u16(0).u32(0).u32(0).u32(0).u16(0).u16(0)},
    };
}

// Must stay below the strings: objects in one file are initialised in order, so they are ready if
// the tables are built at once.
const MessageRows rows("map/world", readers, writers);

}  // namespace
}  // namespace nettest
