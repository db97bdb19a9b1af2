// The centralCity feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <string>
#include <typeinfo>
#include <vector>

#include "game/module/centralCity/net/CentralCity.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

const std::string NEW_NAME = "Brightwater";

std::vector<ReaderRow> readers() {
    return {
        {P::CentralCityChangeName,
         "CentralCityReceice",
         join(header(1), WireBytes().text(NEW_NAME, 32)),
         {},
         [] {
             game::CentralCityReceiveVo renamed;
             renamed.name = NEW_NAME;
             return join(header(1), game::FieldsWrite::bytesOf(renamed));
         }},
    };
}

std::vector<WriterRow> writers() {
    const std::string hanzi = "\xE6\xB1\x89";  // three UTF-8 bytes
    std::string longName;
    for (int i = 0; i < 16; ++i) longName += hanzi;
    return {
        {P::CentralCityChangeName, "CentralCitySend", typeid(game::CentralCitySend),
         make<game::CentralCitySendVo>([](auto& vo) {
             vo.action = 1;
             vo.name = "Brightwater";
         }),
         WireBytes().u16(1).u16(0).text("Brightwater", 32)},
        // A name of 48 UTF-8 bytes keeps its first ten whole characters (30 bytes).
        {P::CentralCityChangeName, "CentralCitySend", typeid(game::CentralCitySend),
         make<game::CentralCitySendVo>([longName](auto& vo) {
             vo.action = 2;
             vo.name = longName;
         }),
         WireBytes().u16(2).u16(0).text(longName.substr(0, 30), 32)},
    };
}

const MessageRows rows("centralCity", readers, writers);

}  // namespace
}  // namespace nettest
