/*
 * Writes the name search and gathers its reply, which may span several frames. Each frame is
 * decoded on its own, its players are merged into the search store and appended to the reply's
 * shared record, and the views hear of it once, after the closing frame.
 */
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
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

SearchUserSendVo::SearchUserSendVo() : SendVo(Protocol::PLAYER_SEARCH) {}

void SearchUserSendVo::fields(SendFields& out) const {
    // The kind of search travels in the word named `sCount`; the name comes last because it runs
    // to the end of the frame.
    out.s("sResult", 0).s("sCount", rang).tail("szName", szName);
}

void SearchUserRecive::body(uint16_t result, uint16_t count, WireReader& in) {
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::PLAYER_SEARCH, result, true);
        return;
    }
    SearchUserReciveVo frame;
    frame.sCount = count;
    FieldsRead fields(in);
    SearchUserReciveVo::fields(fields, frame);

    SearchPlayInfoData& store = SearchPlayInfoData::getInstance();
    std::shared_ptr<SearchUserReciveVo> record = store.replyFrame(result);
    record->sResult = result;
    // Count and name are overwritten by each frame, while `stInfo` grows, so the full number of
    // players is the size of `stInfo`.
    record->sCount = count;
    record->szName = frame.szName;
    for (std::shared_ptr<UserNameInfo>& player : frame.stInfo) {
        // A held record is refilled in place.
        if (auto held = store.getVo(player->idUser)) {
            *held = *player;
            // Puts the stored object in place of the decoded one, so the record and the store
            // share one object per player.
            player = held;
        }
        record->stInfo.push_back(player);
        player->szAllianceInitials.empty() ? store.updateInfo(player) : store.updateTemp(player);
    }
    store.contactTotal();
    // Further frames follow, so the views wait; the players are already filed by now.
    if (result == 2) return;
    auto& observers = InterFaceManager::getInstance();
    observers.update(&ISearchName::update, record->stInfo);
    observers.update(&IAllianceRequest::update, IAllianceRequest::PLAYER_SEARCH, std::any(record));
    observers.update(&ISearch::updateSearch, *record);
}

}  // namespace game
