#include "game/common/SearchUser.h"

#include <any>
#include <memory>
#include <vector>

#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/vo/SearchUserReciveVo.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceRequest.h"
#include "game/interfaces/ISearch.h"
#include "game/interfaces/ISearchName.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

SearchUserSendVo::SearchUserSendVo() : SendVo(Protocol::PLAYER_SEARCH) {}

void SearchUserSendVo::fields(SendFields& out) const {
    out.s("sResult", 0).s("sCount", rang).tail("szName", szName);
}

void SearchUserRecive::body(uint16_t result, uint16_t count, WireReader& in) {
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::PLAYER_SEARCH, result, true);
        return;
    }
    const std::string name = in.fixedStr(32);
    in.requireRecords(count, PLAYER_SIZE);
    std::vector<UserNameInfo> players(count);
    for (UserNameInfo& player : players) {
        player.idUser = in.u32();
        player.nLookFace = in.u32();
        player.i64FightingCapacity = in.u64Pair();
        player.i64KillNumbers = in.u64Pair();
        player.nData = in.u32();
        player.szAllianceInitials = in.fixedStr(8);
        player.szName = in.fixedStr(32);
        player.szSignature = in.fixedStr(64);
    }

    SearchPlayInfoData& store = SearchPlayInfoData::getInstance();
    std::shared_ptr<SearchUserReciveVo> record = store.replyFrame(result);
    record->sResult = result;
    record->sCount = count;
    record->szName = name;
    for (const UserNameInfo& player : players) {
        std::shared_ptr<UserNameInfo> held = store.getVo(player.idUser);
        if (!held) held = std::make_shared<UserNameInfo>();
        *held = player;
        record->stInfo.push_back(held);
        held->szAllianceInitials.empty() ? store.updateInfo(held) : store.updateTemp(held);
    }
    store.contactTotal();
    if (result == 2) return;
    auto& observers = InterFaceManager::getInstance();
    observers.update(&ISearchName::update, record->stInfo);
    observers.update(&IAllianceRequest::update, IAllianceRequest::PLAYER_SEARCH, std::any(record));
    observers.update(&ISearch::updateSearch, *record);
}

}  // namespace game
