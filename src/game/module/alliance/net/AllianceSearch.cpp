/*
 * Asks the server for alliances by name and files the answer, which may arrive in several frames.
 * Each accepted frame is read whole, then added to the shared AllianceSearchInfoData store. The
 * _continues flag carries over from frame to frame and decides whether the store is emptied first.
 */
#include "game/module/alliance/net/AllianceSearch.h"

#include <memory>
#include <vector>

#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/interfaces/IAllianceSearch.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {
constexpr size_t NAME_WIDTH = 32;
}

AllianceSearchSendVo::AllianceSearchSendVo() : SendVo(Protocol::ALLIANCE_SEARCH_INFO) {}

void AllianceSearchSendVo::fields(SendFields& out) const {
    out.s("sResult", 0).s("sCount", 0).sz("szName", szName, NAME_WIDTH);
}

void AllianceSearchReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const int16_t result = in.i16();
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    if (result < 0 || !AllianceListFrames::accepted(static_cast<uint32_t>(result))) {
        showResultError(Protocol::ALLIANCE_SEARCH_INFO, static_cast<uint16_t>(result), true);
        return;
    }
    const auto vo = FieldsRead::record<AllianceSearchReceiveVo>(in);
    std::vector<std::shared_ptr<AllianceSearchInfoVo>> found;
    for (const AllianceSearchInfoVo& alliance : vo.stInfo)
        found.push_back(std::make_shared<AllianceSearchInfoVo>(alliance));
    AllianceSearchInfoData& store = AllianceSearchInfoData::getInstance();
    // For results 2, 2, 3 only the first frame clears; the 3 then resets the flag, so the next
    // reply starts with an empty store.
    if (!_continues) store.clear();
    _continues = result == static_cast<int16_t>(AllianceListFrames::MORE);
    for (const auto& vo : found) store.update(vo);
    if (AllianceListFrames::complete(static_cast<uint32_t>(result)))
        InterFaceManager::getInstance().update(&IAllianceSearch::updateAllianceSearch);
}

}  // namespace game
