// The more menu's operations (RankNetLogic) and the frames they write, run by
// the registry-wide operation test of tests/game/net/manager: a ranking's id
// as the action of 5124, sent unchanged; the report and the signature as a
// text sized by its AMF 3 form in 16 bits; a gift code to the end of the frame
// after the city's and the player's ids.

#include <memory>
#include <string>
#include <vector>

#include "game/data/CityData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/module/more/logic/RankNetLogic.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using game::RankNetLogic;
using P = game::Protocol;

Bytes ranking(uint32_t id) {
    return WireBytes().u16(id).u16(0).u16(0).u16(0).u64(0, 0);
}

Bytes miniItems(uint32_t action, const std::string& text) {
    const uint32_t size = static_cast<uint32_t>(text.size()) + 2;
    return WireBytes().u16(action).u16(0).u32(0).u64(0, 0).u32(0).u16(0).u16(size).text(text, size);
}

std::vector<OperationRow> operations() {
    return {
        {"queryUserAllTopList", [] { RankNetLogic::queryUserAllTopList(); }, P::RANK_TOPLIST_INFO,
         ranking(888)},
        {"queryAllianceAllTopList", [] { RankNetLogic::queryAllianceAllTopList(); }, P::RANK_TOPLIST_INFO,
         ranking(999)},
        {"queryRankTopList, a player ranking", [] { RankNetLogic::queryRankTopList(20); },
         P::RANK_TOPLIST_INFO, ranking(20)},
        {"queryRankTopList, an alliance ranking", [] { RankNetLogic::queryRankTopList(115); },
         P::RANK_TOPLIST_INFO, ranking(115)},
        {"queryRankTopList, id 0", [] { RankNetLogic::queryRankTopList(0); }, P::RANK_TOPLIST_INFO,
         ranking(0)},
        {"errorSend", [] { RankNetLogic::errorSend("bad button"); }, P::MINI_ITEMS,
         miniItems(3, "bad button")},
        // Sized by its UTF-8 bytes, not its five characters.
        {"changeSign", [] { RankNetLogic::changeSign("Grüße"); }, P::MINI_ITEMS, miniItems(4, "Grüße")},
        {"changeSign, an empty signature", [] { RankNetLogic::changeSign(""); }, P::MINI_ITEMS,
         miniItems(4, "")},
        {"changeCode",
         [] {
             game::CityData::player = std::make_shared<game::PlayerVo>();
             game::CityData::player->id = 5;
             game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
             game::CityData::cityDataFull->cityId = 77;
             RankNetLogic::changeCode("ABC-1234");
         },
         P::NEW_PLAYER_CARD, WireBytes().u16(1).u16(0).u32(77).u32(5).raw("ABC-1234")},
    };
}

const MessageRows rows("more", nullptr, nullptr, operations);

}  // namespace
}  // namespace nettest
